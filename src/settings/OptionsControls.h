// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the Options window build their controls from, and the edit mode the City
// and Country pages each keep.
#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <optional>

class CountryListModel;
class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QPushButton;

// "&Add" or "&Modify" begins an edit of the page; Save or a change of tabs ends it.
enum class OptionsEditMode { None, Modify, Add };

namespace OptionsControls {

// The busy pointer while a list fills or a table is searched.
class BusyPointer {
 public:
  BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// A box that lists `entries`, whose typed names the page looks up itself.
QComboBox* LookupBox(QAbstractItemModel* entries);
// A country box over `entries`, completing and finding names by the rule country names
// compare by.
QComboBox* CountryBox(CountryListModel* entries);
// Whether the box completes what is typed with the rest of a listed name.
void Completing(QComboBox* box, bool on);
QLineEdit* MaskedBox(const QString& mask, int width);
QPushButton* Button(const QString& caption);
// The globe beside the country commands (`globe`), or the address card beside the details.
QPixmap Picture(bool globe, qreal scale);
// The key of the list's entry at `index`; nothing for no entry.
std::optional<qint64> KeyOf(const QComboBox* list, int index);

}  // namespace OptionsControls
