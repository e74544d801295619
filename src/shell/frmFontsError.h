// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class FontRegistry;
class QLabel;
class QPushButton;

// The font check of the start-up and its report. Every font file in EPHE/FONTI is registered
// for this run; the chart faces we ship must then be usable by their exact names. When one
// is not, the report says so and "&Proceed" lets the start-up go on.
class frmFontsError : public QDialog {
  Q_OBJECT

 public:
  // Without a registry, Qt's font database is used.
  explicit frmFontsError(QWidget* parent = nullptr, FontRegistry* registry = nullptr,
                         QStringList faces = ShippedFaces());
  ~frmFontsError() override;

  // The chart faces the program ships in EPHE/FONTI.
  static QStringList ShippedFaces() { return {QStringLiteral("Zoded Odizi")}; }

  // Registers the shipped font files and checks the faces; shows the report modally over
  // `parent` when a face is missing. True when every face is there.
  bool CheckFonts(QWidget* parent);
  // Whether the face is known by exactly this name (letter case counts).
  bool FontInstalled(const QString& face) const;
  // Registers every file of EPHE/FONTI; returns how many of them added a face.
  int InstallFonts();
  // The faces the last CheckFonts found missing.
  const QStringList& MissingFaces() const { return missing_; }

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label4;
  QPushButton* Command1;

 private:
  FontRegistry* registry_;
  std::unique_ptr<FontRegistry> ownRegistry_;
  QStringList faces_;
  QStringList missing_;
};
