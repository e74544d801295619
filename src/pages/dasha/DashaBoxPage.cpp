// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/dasha/DashaBoxPage.h"

#include <QLabel>

#include "dashas/DashaCommon.h"
#include "engine/planets.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "state/AppState.h"


namespace {

// The grid of boxes, in twips.
constexpr int kLeft = 480;
constexpr int kTop = 2400;
constexpr int kBoxWidth = 3360;
constexpr int kBoxHeight = 4200;
constexpr int kColumnStep = 3540;
constexpr int kRowStep = 4440;
// Inside a box, from its top left corner.
constexpr int kBandHeight = 480;
constexpr int kFromTop = 580;
constexpr int kToTop = 880;
constexpr int kSecondRule = 1200;
constexpr int kFirstRow = 1300;
constexpr int kRowHeight = 310;

// The box frame and the band behind the lord keep their design colours (0x00BBGGRR).
constexpr quint32 kFrameColor = 0x606060;
constexpr quint32 kBandColor = 0xF7EDE4;

struct BoxNames {
  QLabel* DashaBoxPage::*lord;
  QLabel* DashaBoxPage::*fromCaption;
  QLabel* DashaBoxPage::*from;
  QLabel* DashaBoxPage::*toCaption;
  QLabel* DashaBoxPage::*to;
  const char* lordName;
  const char* fromName;
  const char* toName;
};

#define VANTREL_BOX(L, F, T)                                                                              \
  BoxNames {                                                                                              \
    &DashaBoxPage::L, &DashaBoxPage::F, &DashaBoxPage::F##Val, &DashaBoxPage::T, &DashaBoxPage::T##Val, #L, \
        #F, #T                                                                                            \
  }

const BoxNames kBoxes[9] = {VANTREL_BOX(Label2, Label3, Label5),    VANTREL_BOX(Label8, Label7, Label6),
                            VANTREL_BOX(Label11, Label10, Label9),  VANTREL_BOX(Label14, Label13, Label12),
                            VANTREL_BOX(Label15, Label16, Label17), VANTREL_BOX(Label18, Label19, Label20),
                            VANTREL_BOX(Label23, Label22, Label21), VANTREL_BOX(Label24, Label25, Label26),
                            VANTREL_BOX(Label27, Label28, Label29)};

#undef VANTREL_BOX

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

DashaBoxPage::DashaBoxPage(const QString& titleName, bool withYears, QWidget* parent) : ReportPage(parent) {
  title_ = AddLabel(titleName, QRect(480, 1800, 10440, 450));
  title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (int k = 0; k < 9; ++k) AddBox(k, withYears);
}

void DashaBoxPage::AddBox(int k, bool withYears) {
  const int x = kLeft + (k % 3) * kColumnStep;
  const int y = kTop + (k / 3) * kRowStep;
  const BoxNames& names = kBoxes[k];
  Box& box = boxes_[static_cast<size_t>(k)];
  auto at = [x, y](int dx, int dy, int width, int height) { return QRect(x + dx, y + dy, width, height); };

  box.band = AddShape(Indexed("shpBand", k), PageSurface::ShapeKind::Rectangle, at(0, 0, kBoxWidth, kBandHeight));
  box.band->SetFillColor(kBandColor);
  box.band->SetBorderColor(kFrameColor);
  box.frame = AddShape(Indexed("shpBox", k), PageSurface::ShapeKind::Rectangle, at(0, 0, kBoxWidth, kBoxHeight));
  box.frame->SetBorderColor(kFrameColor);
  AddLine(Indexed("linRule", k), QPoint(x + 120, y + kSecondRule), QPoint(x + kBoxWidth - 120, y + kSecondRule))
      ->SetBorderColor(kFrameColor);

  const QString lordName = QLatin1String(names.lordName);
  box.lord = AddLabel(lordName, at(120, 90, withYears ? 2000 : kBoxWidth - 240, 330));
  this->*names.lord = box.lord;
  if (withYears) {
    box.years = AddLabel(lordName + QStringLiteral("Val"), at(2100, 110, 440, 300));
    box.years->setAlignment(Qt::AlignRight | Qt::AlignTop);
    box.yearsText = AddLabel(lordName + QStringLiteral("ValYear"), at(2600, 110, 700, 300));
  }
  const QString fromName = QLatin1String(names.fromName);
  const QString toName = QLatin1String(names.toName);
  box.fromCaption = AddLabel(fromName, at(120, kFromTop, 1300, 300));
  box.from = AddLabel(fromName + QStringLiteral("Val"), at(1440, kFromTop, 1800, 300));
  box.toCaption = AddLabel(toName, at(120, kToTop, 1300, 300));
  box.to = AddLabel(toName + QStringLiteral("Val"), at(1440, kToTop, 1800, 300));
  box.from->setAlignment(Qt::AlignRight | Qt::AlignTop);
  box.to->setAlignment(Qt::AlignRight | Qt::AlignTop);
  this->*names.fromCaption = box.fromCaption;
  this->*names.from = box.from;
  this->*names.toCaption = box.toCaption;
  this->*names.to = box.to;

  for (int i = 0; i < 9; ++i) {
    const int index = 9 * k + i;
    const int top = kFirstRow + i * kRowHeight;
    QLabel* lord = AddLabel(Indexed("Label4", index), at(240, top, 1700, 280));
    QLabel* date = AddLabel(Indexed("Label4Val", index), at(1800, top, 1440, 280));
    date->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label4[static_cast<size_t>(index)] = lord;
    Label4Val[static_cast<size_t>(index)] = date;
  }
}

PageStyle& DashaBoxPage::Style() { return AppState::Current().Style(); }

void DashaBoxPage::SetFromToCaptions(clsPlanets& chart) {
  const QString from = chart.GetHeadValue(1, "From", "VimSot").ToText();
  const QString to = chart.GetHeadValue(1, "To", "VimSot").ToText();
  for (const Box& box : boxes_) {
    box.fromCaption->setText(from);
    box.toCaption->setText(to);
  }
}

void DashaBoxPage::SetVimshottariFonts(const PageStyle& style) {
  Functions2::SetHeadingFont(title_, style);
  for (const Box& box : boxes_) {
    Functions2::SetSubHeadingFont(box.lord, style);
    Functions2::SetSubHeadingFont(box.fromCaption, style);
    Functions2::SetSubHeadingFont(box.toCaption, style);
  }
  for (QLabel* label : Label4) Functions2::SetSmallFont(label, style);
  Functions2::SetSymbolFont(lblSymbol);
}

void DashaBoxPage::ShowVimshottariBoxes(clsPlanets& chart, const Dashas::DashaBoxes& boxes) {
  for (int k = 0; k < 9; ++k) {
    const Dashas::DashaBox& period = boxes[static_cast<size_t>(k)];
    const Box& box = BoxAt(k);
    box.lord->setText(chart.PlanetNameFull(period.Period.Lord));
    box.from->setText(Dashas::DateText(period.Period.StartDate));
    box.to->setText(Dashas::DateText(period.To));
    for (int i = 0; i < 9; ++i) {
      const DashaPeriod& row = period.Rows[static_cast<size_t>(i)];
      RowLord(k, i)->setText(chart.PlanetNameFull(row.Lord));
      RowDate(k, i)->setText(Dashas::DateText(row.StartDate));
    }
  }
}
