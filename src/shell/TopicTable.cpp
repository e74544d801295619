// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TopicTable.h"

namespace {

Topic Row(const char* caption, const char* key, const char* form, int page = 0) {
  return Topic{QString::fromLatin1(caption), QString::fromLatin1(key), QString::fromLatin1(form), page};
}

const QList<Topic>& Horoscope() {
  static const QList<Topic> rows = {
      Row("Quick View", "Quickview", "frmHoroReckoner"),
      Row("General Details", "Details", "frmPage1"),
      Row("Lagna & Planet Positions", "Lagna", "frmPage2"),
      Row("Shodash Kundlis-1", "Shodash-1", "frmSodash", 1),
      Row("Shodash Kundlis-2", "Shodash-2", "frmSodash", 2),
      Row("Shodash Kundlis-3", "Shodash-3", "frmSodash", 3),
      Row("Shodash Kundlis-4", "Shodash-4", "frmSodash", 4),
      Row("Bhava Table & Chalit Chakra", "Bhava", "frmBhav"),
      Row("Upagrahas & Minor Planets", "Upgraha", "frmUpagraha"),
      Row("Bhinnashtakvarga 1", "Bhin Asht-1", "frmBhinnaAshtak"),
      Row("Bhinnashtakvarga 2", "Bhin Asht-2", "frmBhinnaAshtak2"),
      Row("Ashtakvarga & Shodhan", "Ashtak", "frmAshtak"),
      Row("Planet Maitri Chakra", "Maitri", "frmMaitri"),
      Row("Sudarshan Chakra", "Sudarshan", "frmSudarshan"),
      Row("Karakas, Avasthas & Navtara", "Karakas", "frmKaraka"),
      Row("Planetary Conjunctions", "Conjunct", "frmConj"),
      Row("Shani Saade Saati", "SaadeSati", "frmSadeSati"),
      Row("Shad Bala", "ShadBala", "frmShadbala"),
      Row("KP Longitudes", "KP Longs", "frmKP1"),
      Row("KP Significations", "KP Sigs-1", "frmKP2"),
      Row("KP Significations contd...", "KP Sigs-2", "frmKP3"),
      Row("KP Kundlis", "KP Kundlis", "frmKP4"),
      Row("Jaimini Lagnas", "JM Lagna", "frmJaimini1"),
      Row("Jaimini Kundlis", "JM Kundlis", "frmJaimini2"),
      Row("Jaimini Sphutas Etc.", "JM Sphutas", "frmJaimini3"),
      Row("Vimshottari Dasha", "Vimshottari", "frmVimsot"),
      Row("Vimshottari-Pratyantara", "Pratyantar", "frmPratyan"),
      Row("Tribhagi Dasha", "Tribhagi", "frmTribhagi"),
      Row("Yogini & ShatTrimsha Dasha", "Yogini", "frmYogini"),
      Row("Yogas & Results", "Yogas", "frmPrediYogas"),
      Row("Planetary Conjunction Results", "ConjRes", "frmConjPredi"),
      Row("General Predictions", "Predictions", "frmForText"),
      Row("Birth Nakshatra Result", "Nakshatra", "frmNakshatra"),
      Row("Result for Placement of Planets", "GrahaFala", "frmGrahaFala"),
      Row("Prediction on Houses", "BhavaFala", "frmBhavaFal"),
  };
  return rows;
}

const QList<Topic>& Marriage() {
  static const QList<Topic> rows = {
      Row("General Details", "Details", "frmMarFront"),
      Row("Planetary Positions & Lagna Kundali", "Lagna", "frmMarCover"),
      Row("Guna/Dosh Score Table", "Guna", "frmMarScore"),
      Row("Match Score Analysis", "Analysis", "frmMarText"),
  };
  return rows;
}

const QList<Topic>& Varshaphala() {
  static const QList<Topic> rows = {
      Row("Varshaphala Charts", "Charts", "frmVarFront"),
      Row("Varshaphala Dashas", "Dashas", "frmVarshaDasha"),
      Row("Planet Balas", "Bala", "frmVarBalas"),
      Row("Harsha Bala, Upagraha, Etc.", "Harsha", "frmVarChart2"),
      Row("Tripataka Chakra", "Tripataka", "frmVarTripat"),
      Row("Varshaphala Sahamas", "Sahams", "frmVarSaham"),
      Row("Varshaphala Predictions", "DashaPredi", "frmVarshaText"),
      Row("Chart Predictions", "ChartPredi", "frmVarChartTxt"),
      Row("Planet Predictions", "PlanetPred", "frmVarPlHText"),
  };
  return rows;
}

}  // namespace

const QList<Topic>& TopicTable::Rows(int reportMode) {
  static const QList<Topic> none;
  switch (reportMode) {
    case 1: return Horoscope();
    case 2: return Marriage();
    case 4: return Varshaphala();
    default: return none;
  }
}

QList<Topic> TopicTable::Listed(int reportMode, bool extended) {
  const QList<Topic>& rows = Rows(reportMode);
  if (reportMode == 1 && !extended) return rows.mid(0, kHoroscopeBase);
  return rows;
}

const QStringList& TopicTable::HoroscopeMenu() {
  // "&&" shows as one "&" in a menu.
  static const QStringList items = {
      QStringLiteral("1. General Details"),
      QStringLiteral("2. Planetary Positions && Lagna Kundli"),
      QStringLiteral("3. Sodash Varga -1"),
      QStringLiteral("4. Sodash Varga-2"),
      QStringLiteral("5. Sodash Varga-3"),
      QStringLiteral("6. Sodash Varga-4"),
      QStringLiteral("7. Bhav Table && Chakra"),
      QStringLiteral("8. Upagrahas && Minor Planets"),
      QStringLiteral("9. Bhinna Ashtak Varga -1"),
      QStringLiteral("10. Bhinna Ashtak Varga -2"),
      QStringLiteral("11. Ashtak Varga"),
      QStringLiteral("12. Maitri Chakra"),
      QStringLiteral("13. Sudarshan Chakra"),
      QStringLiteral("14. Planetary Karakas"),
      QStringLiteral("15. Planetary Conjunctions"),
      QStringLiteral("16. Shani SadeSaati"),
      QStringLiteral("17. Shadbala"),
      QStringLiteral("18. KP Longitudes"),
      QStringLiteral("19. KP Significators"),
      QStringLiteral("20. KP Significators Contd..."),
      QStringLiteral("21. KP Kundlis"),
      QStringLiteral("22. Jaimini Lagnas"),
      QStringLiteral("23. Jaimini Kundlis"),
      QStringLiteral("24. Jaimini Sphutas"),
      QStringLiteral("25. Vimshottari Dasha"),
      QStringLiteral("26. Pratyantara Dasha"),
      QStringLiteral("27. Tribhagi Dasha"),
      QStringLiteral("28. Yogini/Shat Trimsha Dasha"),
      QStringLiteral("29. Yogas && Their Results"),
      QStringLiteral("30. Results For Conjunctions"),
      QStringLiteral("31. General Predictions"),
  };
  return items;
}

const QStringList& TopicTable::MarriageMenu() {
  static const QStringList items = {
      QStringLiteral("1. General Details"),
      QStringLiteral("2. Planetary Positions && Lagna Kundli"),
      QStringLiteral("3. Guna/Dosh Table"),
      QStringLiteral("4. Match Score Analysis"),
  };
  return items;
}

QStringList TopicTable::VarshaphalaMenu() {
  // One item per topic, numbered from 1 and captioned as the topic, so each item names the
  // page it shows.
  QStringList items;
  const QList<Topic>& rows = Varshaphala();
  for (int k = 0; k < rows.size(); ++k) {
    items << QStringLiteral("%1. %2").arg(k + 1).arg(QString(rows[k].caption).replace(u'&', QStringLiteral("&&")));
  }
  return items;
}

QStringList TopicTable::Forms() {
  QStringList forms;
  for (int mode : {1, 2, 4}) {
    for (const Topic& topic : Rows(mode)) {
      if (!forms.contains(topic.form)) forms << topic.form;
    }
  }
  return forms;
}

QStringList TopicTable::CaptionsOf(const QString& form) {
  QStringList captions;
  for (int mode : {1, 2, 4}) {
    for (const Topic& topic : Rows(mode)) {
      if (topic.form == form) captions << topic.caption;
    }
  }
  return captions;
}
