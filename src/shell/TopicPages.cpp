// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TopicPages.h"

#include <QHash>

#include "engine/planets.h"
#include "pages/chakras/frmKaraka.h"
#include "pages/chakras/frmMaitri.h"
#include "pages/chakras/frmSadeSati.h"
#include "pages/chakras/frmSudarshan.h"
#include "pages/chakras/frmUpagraha.h"
#include "pages/common/PlaceholderPage.h"
#include "pages/dasha/frmPratyan.h"
#include "pages/dasha/frmTribhagi.h"
#include "pages/dasha/frmVimsot.h"
#include "pages/dasha/frmYogini.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/general/frmPage1.h"
#include "pages/general/frmPage2.h"
#include "pages/general/frmVisualTransits.h"
#include "pages/jaimini/frmJaimini1.h"
#include "pages/jaimini/frmJaimini2.h"
#include "pages/jaimini/frmJaimini3.h"
#include "pages/kp/frmKP1.h"
#include "pages/kp/frmKP2.h"
#include "pages/kp/frmKP3.h"
#include "pages/kp/frmKP4.h"
#include "pages/marriage/frmMarCover.h"
#include "pages/marriage/frmMarFront.h"
#include "pages/marriage/frmMarScore.h"
#include "pages/marriage/frmMarText.h"
#include "pages/predictions/frmBhav.h"
#include "pages/predictions/frmBhavaFal.h"
#include "pages/predictions/frmConj.h"
#include "pages/predictions/frmConjPredi.h"
#include "pages/predictions/frmForText.h"
#include "pages/predictions/frmGrahaFala.h"
#include "pages/predictions/frmNakshatra.h"
#include "pages/strength/frmAshtak.h"
#include "pages/strength/frmBhinnaAshtak.h"
#include "pages/strength/frmBhinnaAshtak2.h"
#include "pages/strength/frmShadbala.h"
#include "pages/vargas/frmSodash.h"
#include "pages/varshaphala/frmVarBalas.h"
#include "pages/varshaphala/frmVarChart2.h"
#include "pages/varshaphala/frmVarFront.h"
#include "pages/varshaphala/frmVarSaham.h"
#include "pages/varshaphala/frmVarTripat.h"
#include "pages/varshaphala/frmVarshaDasha.h"
#include "pages/varshaphala/VarshaTextPages.h"
#include "pages/yogas/frmPrediYogas.h"
#include "shell/TopicTable.h"
#include "state/AppState.h"

namespace {

using Builder = QWidget* (*)();

template <class Page>
QWidget* Make() {
  return new Page;
}

// The report windows that are built, by name; one line each, as {QStringLiteral("frmPage1"), &Make<frmPage1>}.
const QHash<QString, Builder>& Builders() {
  static const QHash<QString, Builder> builders = {
      {QStringLiteral("frmHoroReckoner"), &Make<frmHoroReckoner>},
      {QStringLiteral("frmPage1"), &Make<frmPage1>},
      {QStringLiteral("frmPage2"), &Make<frmPage2>},
      {QStringLiteral("frmVimsot"), &Make<frmVimsot>},
      {QStringLiteral("frmPratyan"), &Make<frmPratyan>},
      {QStringLiteral("frmTribhagi"), &Make<frmTribhagi>},
      {QStringLiteral("frmYogini"), &Make<frmYogini>},
      {QStringLiteral("frmVisualTransits"), &Make<frmVisualTransits>},
      {QStringLiteral("frmShadbala"), &Make<frmShadbala>},
      {QStringLiteral("frmMaitri"), &Make<frmMaitri>},
      {QStringLiteral("frmKaraka"), &Make<frmKaraka>},
      {QStringLiteral("frmSadeSati"), &Make<frmSadeSati>},
      {QStringLiteral("frmUpagraha"), &Make<frmUpagraha>},
      {QStringLiteral("frmSudarshan"), &Make<frmSudarshan>},
      {QStringLiteral("frmSodash"), &Make<frmSodash>},
      {QStringLiteral("frmBhinnaAshtak"), &Make<frmBhinnaAshtak>},
      {QStringLiteral("frmBhinnaAshtak2"), &Make<frmBhinnaAshtak2>},
      {QStringLiteral("frmAshtak"), &Make<frmAshtak>},
      {QStringLiteral("frmKP1"), &Make<frmKP1>},
      {QStringLiteral("frmKP2"), &Make<frmKP2>},
      {QStringLiteral("frmKP3"), &Make<frmKP3>},
      {QStringLiteral("frmKP4"), &Make<frmKP4>},
      {QStringLiteral("frmJaimini1"), &Make<frmJaimini1>},
      {QStringLiteral("frmJaimini2"), &Make<frmJaimini2>},
      {QStringLiteral("frmJaimini3"), &Make<frmJaimini3>},
      {QStringLiteral("frmPrediYogas"), &Make<frmPrediYogas>},
      {QStringLiteral("frmMarFront"), &Make<frmMarFront>},
      {QStringLiteral("frmMarCover"), &Make<frmMarCover>},
      {QStringLiteral("frmMarScore"), &Make<frmMarScore>},
      {QStringLiteral("frmMarText"), &Make<frmMarText>},
      {QStringLiteral("frmBhav"), &Make<frmBhav>},
      {QStringLiteral("frmConj"), &Make<frmConj>},
      {QStringLiteral("frmConjPredi"), &Make<frmConjPredi>},
      {QStringLiteral("frmForText"), &Make<frmForText>},
      {QStringLiteral("frmVarFront"), &Make<frmVarFront>},
      {QStringLiteral("frmVarshaDasha"), &Make<frmVarshaDasha>},
      {QStringLiteral("frmVarBalas"), &Make<frmVarBalas>},
      {QStringLiteral("frmVarChart2"), &Make<frmVarChart2>},
      {QStringLiteral("frmVarTripat"), &Make<frmVarTripat>},
      {QStringLiteral("frmVarSaham"), &Make<frmVarSaham>},
      {QStringLiteral("frmVarshaText"), &Make<frmVarshaText>},
      {QStringLiteral("frmVarChartTxt"), &Make<frmVarChartTxt>},
      {QStringLiteral("frmVarPlHText"), &Make<frmVarPlHText>},
      {QStringLiteral("frmNakshatra"), &Make<frmNakshatra>},
      {QStringLiteral("frmGrahaFala"), &Make<frmGrahaFala>},
      {QStringLiteral("frmBhavaFal"), &Make<frmBhavaFal>},
  };
  return builders;
}

QString NameOf(const std::shared_ptr<clsPlanets>& chart) { return chart ? chart->Person().Name() : QString(); }

// The person the report is about, as a page head names them.
QString PersonName() {
  if (!AppState::Exists()) return QString();
  const AppState& state = AppState::Current();
  if (state.ReportMode == 2) {
    const QString boy = NameOf(state.BoyChart);
    const QString girl = NameOf(state.GirlChart);
    return boy.isEmpty() || girl.isEmpty() ? boy + girl : boy + QStringLiteral(" & ") + girl;
  }
  return NameOf(state.CurrentChart);
}

}  // namespace

namespace TopicPages {

QWidget* Build(const QString& form) {
  if (const Builder builder = Builders().value(form)) return builder();
  QStringList captions = TopicTable::CaptionsOf(form);
  if (form == QLatin1String("frmVisualTransits")) captions = QStringList{QStringLiteral("Visual Transits")};
  if (captions.isEmpty()) captions << form;
  return new PlaceholderPage(captions.first(), PersonName(), captions.size() > 1 ? captions : QStringList());
}

}  // namespace TopicPages
