// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmFontsError.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "shell/FontRegistry.h"

frmFontsError::frmFontsError(QWidget* parent, FontRegistry* registry, QStringList faces)
    : QDialog(parent), registry_(registry), faces_(std::move(faces)) {
  if (!registry_) {
    ownRegistry_ = std::make_unique<QtFontRegistry>();
    registry_ = ownRegistry_.get();
  }
  setWindowTitle(QStringLiteral("Fonts Not Installed"));
  setModal(true);

  Image1 = new QLabel(this);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  Image1->setAlignment(Qt::AlignTop);
  Label1 = new QLabel(QStringLiteral("Some Fonts are not installed. "), this);
  Label1->setWordWrap(true);
  Label1->setFixedWidth(430);
  Label1->setTextFormat(Qt::PlainText);
  Label4 = new QLabel(this);
  Label4->setTextFormat(Qt::PlainText);
  QFont small = Label4->font();
  small.setItalic(true);
  Label4->setFont(small);
  Command1 = new QPushButton(QStringLiteral("&Proceed"), this);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  auto* text = new QVBoxLayout;
  text->addWidget(Label1);
  text->addWidget(Label4);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(Image1);
  top->addLayout(text, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 14);
  layout->addLayout(top);
  layout->addLayout(buttons);
  // Sized to its text: the wrapped report decides the height.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmFontsError::~frmFontsError() = default;

int frmFontsError::InstallFonts() {
  const QString folder = ProgramFolder::FindFile(ProgramFolder::PathOf({QStringLiteral("EPHE"), QStringLiteral("FONTI")}));
  int added = 0;
  for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
    if (registry_->AddApplicationFont(QDir(folder).filePath(file))) ++added;
  }
  return added;
}

bool frmFontsError::FontInstalled(const QString& face) const {
  return registry_->Families().contains(face, Qt::CaseSensitive);
}

bool frmFontsError::CheckFonts(QWidget* parent) {
  InstallFonts();
  missing_.clear();
  for (const QString& face : faces_) {
    if (!FontInstalled(face)) missing_.append(face);
  }
  if (missing_.isEmpty()) return true;

  const QString title = MessageSink::ApplicationTitle();
  Label1->setText(QStringLiteral("Some Fonts are not installed.") + QStringLiteral("\n\n") + title +
                  QStringLiteral(" May not be able to display some regional languages correctly. ") +
                  QStringLiteral("The software tried to install these fonts automatically, but failed. You will "
                                 "have to install these fonts manually.") +
                  QStringLiteral("\n\n") +
                  QStringLiteral("There may be too many fonts installed, please delete about 10 fonts, reboot your "
                                 "PC and try again. Or use the 'Control Panel' to install the fontsl.") +
                  QStringLiteral("\n\n") + QStringLiteral("To continue running the software, click 'Proceed.'"));
  Label4->setText(QStringLiteral("Not found: ") + missing_.join(QStringLiteral(", ")));
  if (parent && parent != parentWidget()) setParent(parent, windowFlags());
  exec();
  return false;
}
