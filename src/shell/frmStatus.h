// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

// The busy window of a long run (printing, PDF export, muhurtha search). The caller creates
// it, sets the kind of run, shows it without waiting, advances `Proggy` from 0 to 100 as the
// run proceeds and deletes it at the end. It stays above the other windows near the bottom
// right corner of the screen.
class frmStatus : public QWidget {
  Q_OBJECT

 public:
  explicit frmStatus(QWidget* parent = nullptr);

  void PrintStatus();
  void PDFStatus();
  void MuhurthaStatus();
  void ExportStatus();

  // The spot 1000 twips in from the bottom right corner of the primary screen.
  void PlaceWindow();

  QLabel* lblStatus;
  QProgressBar* Proggy;
  QLabel* ani1;
  QMovie* animation;

 protected:
  // The window's frame is known only once it is shown; the corner takes it into account.
  void showEvent(QShowEvent* event) override;

 private:
  void SetKind(const QString& caption, const QString& text);
};
