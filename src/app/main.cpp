// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/ProgramFolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  ProgramFolder::Set(QApplication::applicationDirPath());

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Vantrel"));
  auto* label = new QLabel(QStringLiteral("Vantrel is starting..."), &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(800, 600);
  window.show();
  return app.exec();
}
