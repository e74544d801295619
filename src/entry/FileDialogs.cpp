// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString QtFileDialogs::SaveFileName(QWidget* owner, const Request& request) { return Run(owner, request, true); }

QString QtFileDialogs::OpenFileName(QWidget* owner, const Request& request) { return Run(owner, request, false); }

QString QtFileDialogs::Run(QWidget* owner, const Request& request, bool save) {
  QFileDialog dialog(owner, request.title, folder_.isEmpty() ? QDir::homePath() : folder_);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(request.filter);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  folder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}
