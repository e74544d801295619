// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "pages/common/ReportPage.h"

class QLabel;
class clsPlanets;

// Topic 1 of the Horoscope report, "General Details": the birth block (date, time, place,
// latitude and longitude, ayanamsha, local mean time, sidereal time, local time correction,
// obliquity), the avakahada chakra, the ghatak points chosen by the Moon's sign, the
// favourable points chosen by the birth day and the Lagna, and a footer with the user's
// establishment. Built once from the report's chart when it is loaded.
class frmPage1 : public ReportPage {
  Q_OBJECT

 public:
  explicit frmPage1(QWidget* parent = nullptr);
  ~frmPage1() override;

  // Birth block: caption and value of each row.
  QLabel* lblDateB;
  QLabel* lblDtVal;
  QLabel* lblTimeB;
  QLabel* lblTimeVal;
  QLabel* lblPlaceB;
  QLabel* lblPlace;
  QLabel* lblLatLong;
  QLabel* lblLatNum;
  QLabel* lblAyanHead;
  QLabel* lblAyanName;
  QLabel* lblAyanVal;
  QLabel* lblLMT;
  QLabel* lblLMTVal;
  QLabel* lblSidT;
  QLabel* lblSidTVal;
  QLabel* lblLT;
  QLabel* lblLTVal;
  QLabel* lblObliq;
  QLabel* lblObliqVal;

  // Section headings.
  QLabel* lblAvkhada;
  QLabel* lblGhatak;
  QLabel* lblFavPoints;

  // Avakahada chakra: captions, then values.
  QLabel* lblLagnaHead;
  QLabel* lblLagLorHead;
  QLabel* lblRashiHead;
  QLabel* lblRashiLHead;
  QLabel* lblNakHead;
  QLabel* lblNakLordHead;
  QLabel* lblPadaHead;
  QLabel* lblTithiHead;
  QLabel* lblPayaHead;
  QLabel* lblYogaHead;
  QLabel* lblKaranHead;
  QLabel* lblVarnaHead;
  QLabel* lblTatwaHead;
  QLabel* lblVashyaHead;
  QLabel* lblYoniHead;
  QLabel* lblGanamHead;
  QLabel* lblNadiHead;
  QLabel* lblNadiPadaHead;
  QLabel* lblVihagaHead;
  QLabel* lblLettHead;
  QLabel* lblSunSignHead;
  QLabel* lblDecanateHead;
  QLabel* lblLagna;
  QLabel* lblLagnaL;
  QLabel* lblRashi;
  QLabel* lblRashiL;
  QLabel* lblNak;
  QLabel* lblNakLord;
  QLabel* lblPada;
  QLabel* lblTithi;
  QLabel* lblPaya;
  QLabel* lblYoga;
  QLabel* lblKaran;
  QLabel* lblVarna;
  QLabel* lblTatwa;
  QLabel* lblVashya;
  QLabel* lblYoni;
  QLabel* lblGanam;
  QLabel* lblNadi;
  QLabel* lblNadiPada;
  QLabel* lblVihaga;
  QLabel* lblLett;
  QLabel* lblSunSign;
  QLabel* lblDecanate;

  // Ghatak points.
  QLabel* lblGRasiHead;
  QLabel* lblGMonthHead;
  QLabel* lblGTithiHead;
  QLabel* lblGDayHead;
  QLabel* lblGNakHead;
  QLabel* lblGPraharHead;
  QLabel* lblGLagnaHead;
  QLabel* lblGYogHead;
  QLabel* lblGKaranHead;
  QLabel* lblGhatRasi;
  QLabel* lblGhatMonth;
  QLabel* lblGhatTithi;
  QLabel* lblGhatDay;
  QLabel* lblGhatNakshatra;
  QLabel* lblGhatPrahar;
  QLabel* lblGhatLagna;
  QLabel* lblGhatYog;
  QLabel* lblGhatKaran;

  // Favourable points.
  QLabel* lblLuckyNumHead;
  QLabel* lblGoodNumHead;
  QLabel* lblBadNumHead;
  QLabel* lblGoodYearsHead;
  QLabel* lblLuckyDaysHead;
  QLabel* lblGoodPlanetsHead;
  QLabel* lblBadPlanetsHead;
  QLabel* lblPalSignsHead;
  QLabel* lblPalAscHead;
  QLabel* lblLuckyMetalHead;
  QLabel* lblLuckyStoneHead;
  QLabel* lblLuckyTimeHead;
  QLabel* lblLuckyDirHead;
  QLabel* lblLuckyNumber;
  QLabel* lblFriendlyNum;
  QLabel* lblBadNum;
  QLabel* lblLuckyYears;
  QLabel* lblLuckyDays;
  QLabel* lblGoodPlanets;
  QLabel* lblBadPlanets;
  QLabel* lblPalSigns;
  QLabel* lblPalAsc;
  QLabel* lblLuckyMetal;
  QLabel* lblLuckyStone;
  QLabel* lblLuckyTime;
  QLabel* lblLuckyDir;

  // Footer: the establishment, and the line naming the program.
  QLabel* lblDispName;
  QLabel* lblDispAddress;

 private:
  void Layout();
  void Form_Load();
  void SetDetailFonts();
  void SetDetailColours();
  void SetDetailCaptions();
  void FillDetailRows();
  void FillGhatakRows();
  void FillFavourableRows();

  QString Gen(const char* head);

  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
