// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One topic of a report: its caption (topic combo, tree node, window caption), its short key
// (navigation strip item, tree node key), the report window that shows it and, for a window
// that serves several topics, the page of it that the topic is.
struct Topic {
  QString caption;
  QString key;
  QString form;
  int page = 0;
};

// The topics of the three report modes, in list order, and the Navigate menu's topic items.
class TopicTable {
 public:
  // Every row of a mode's table (1 Horoscope, 2 Marriage, 4 Varshaphala); none for another
  // mode. Horoscope's last three rows are listed only for a language that provides them.
  static const QList<Topic>& Rows(int reportMode);
  // The topics a report of the mode lists.
  static QList<Topic> Listed(int reportMode, bool extended);
  // How many Horoscope topics every language lists.
  static constexpr int kHoroscopeBase = 32;

  // The Navigate menu's items: Horoscope item k shows topic k + 1, Marriage and Varshaphala
  // item k topic k.
  static const QStringList& HoroscopeMenu();
  static const QStringList& MarriageMenu();
  static QStringList VarshaphalaMenu();

  // The window names of every topic of every mode, each once, in table order.
  static QStringList Forms();
  // The captions of all the topics a window serves.
  static QStringList CaptionsOf(const QString& form);
};
