// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MuhurthaBusyWindow.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <cmath>

#include "shell/frmStatus.h"

MuhurthaBusyWindow::MuhurthaBusyWindow() = default;

MuhurthaBusyWindow::~MuhurthaBusyWindow() = default;

void MuhurthaBusyWindow::Begin() {
  window_ = std::make_unique<frmStatus>();
  window_->MuhurthaStatus();
  window_->show();
  QCoreApplication::processEvents();
}

void MuhurthaBusyWindow::SetProgress(double percent) {
  if (!window_) return;
  window_->Proggy->setValue(static_cast<int>(std::lround(percent)));
  QCoreApplication::processEvents();
}

void MuhurthaBusyWindow::End() { window_.reset(); }
