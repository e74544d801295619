// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TopicPages.h"

#include <QHash>

#include "engine/planets.h"
#include "pages/common/PlaceholderPage.h"
#include "pages/dasha/frmPratyan.h"
#include "pages/dasha/frmTribhagi.h"
#include "pages/dasha/frmVimsot.h"
#include "pages/dasha/frmYogini.h"
#include "pages/general/frmHoroReckoner.h"
#include "pages/general/frmPage1.h"
#include "pages/general/frmPage2.h"
#include "pages/general/frmVisualTransits.h"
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
