// SPDX-License-Identifier: GPL-3.0-or-later
// The Options window over the atlas's places: the paged list of every place, a renamed country
// and the cities it takes, an older file's names, names stored composed, and another program
// writing to the same file.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "persons/Atlas.h"
#include "persons/EntryRules.h"
#include "platform/Database.h"
#include "platform/RecordingMessageSink.h"
#include "settings/OptionsFixture.h"
#include "settings/PagedNameModel.h"
#include "settings/frmEditLongLat.h"
#include "shell/WindowTestSupport.h"
#include "support/ComeBack.h"
#include "support/HeldFile.h"
#include "support/NamesFile.h"

namespace {

// The list of every place counts them at once and reads only the pages shown, in the order
// stored, with the gaps deletions leave in the keys.
TEST_F(OptionsTest, ThePlaceListCountsAtOnceAndReadsOnlyThePagesShown) {
  db_->Execute(QStringLiteral("DELETE FROM City"));
  db_->BeginTransaction();
  for (int i = 0; i < 1000; ++i) {
    AddCity({QStringLiteral("P%1").arg(i), QStringLiteral("01000"), QStringLiteral("02000"), QStringLiteral("N"),
             QStringLiteral("E"), QStringLiteral("India"), QStringLiteral("+05.30")});
  }
  db_->Commit();
  const qint64 base = db_->FirstValue(QStringLiteral("SELECT MIN(rowid) FROM City"))->toLongLong() - 1;
  for (qint64 gone : {2, 300, 301, 999}) db_->Execute(QStringLiteral("DELETE FROM City WHERE rowid = ?"), {base + gone});
  PagedNameModel model(TheAtlas());
  model.Reset();
  EXPECT_EQ(model.rowCount(), 996);
  EXPECT_EQ(model.PagesRead(), 0);
  struct Case {
    int row;
    const char* name;
    qint64 key;
  };
  // Out of order, then on down the list.
  for (const Case& c : {Case{700, "P703", 704}, Case{0, "P0", 1}, Case{1, "P2", 3}, Case{298, "P301", 302},
                        Case{995, "P999", 1000}}) {
    EXPECT_EQ(model.data(model.index(c.row), Qt::EditRole).toString(), QString::fromLatin1(c.name)) << c.row;
    EXPECT_EQ(model.data(model.index(c.row)).toString(), QString::fromLatin1(c.name) + QStringLiteral(" \u2014 India"));
    EXPECT_EQ(model.data(model.index(c.row), Qt::UserRole).toLongLong(), base + c.key) << c.row;
  }
  EXPECT_EQ(model.PagesRead(), 4);
  EXPECT_EQ(model.data(model.index(996)), QVariant());
  // A key is found by asking the atlas; a deleted or unknown one is not.
  EXPECT_EQ(model.IndexOfKey(base + 302), 298);
  EXPECT_EQ(model.IndexOfKey(base + 300), -1);
  EXPECT_EQ(model.IndexOfKey(base + 5000), -1);
  QComboBox box;
  box.setModel(&model);
  EXPECT_EQ(box.findData(base + 704), 700);
}

// Each entry shows its place's country and edits the name alone; a name is found as shown or
// as edited, by the atlas, without reading the pages.
TEST_F(OptionsTest, ThePlaceListShowsTheCountryAndFindsANameAsShownOrAsEdited) {
  db_->Execute(QStringLiteral("DELETE FROM City"));
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Scotland', '+00.00'), ('Canada', '-05.00'), "
                              "('Australia', '+08.00')"));
  for (const auto& [city, country] : {std::pair{"Perth", "Scotland"}, std::pair{"Delhi", "Canada"},
                                      std::pair{"Perth", "Australia"}, std::pair{"Delhi", "India"}}) {
    AddCity({QString::fromLatin1(city), QStringLiteral("01000"), QStringLiteral("02000"), QStringLiteral("N"),
             QStringLiteral("E"), QString::fromLatin1(country), QString()});
  }
  PagedNameModel model(TheAtlas());
  model.Reset();
  EXPECT_EQ(model.data(model.index(2), Qt::DisplayRole).toString(), QStringLiteral("Perth \u2014 Australia"));
  EXPECT_EQ(model.data(model.index(2), Qt::EditRole).toString(), QStringLiteral("Perth"));
  const struct {
    int role;
    const char* text;
    Qt::MatchFlags flags;
    int row;  // -1: none
  } cases[] = {
      {Qt::DisplayRole, "Delhi \u2014 India", Qt::MatchExactly, 3},
      {Qt::DisplayRole, "delhi \u2014 india", Qt::MatchFixedString, 3},
      {Qt::DisplayRole, "delhi \u2014 india", Qt::MatchExactly, -1},
      // A bare name is no entry as shown: it does not stand for the first of its places.
      {Qt::DisplayRole, "Delhi", Qt::MatchFixedString, -1},
      {Qt::DisplayRole, "Delhi \u2014 Chile", Qt::MatchFixedString, -1},
      {Qt::EditRole, "perth", Qt::MatchFixedString, 0},
      {Qt::EditRole, "Delhi", Qt::MatchExactly, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QModelIndexList found = model.match(model.index(0), c.role, QString::fromUtf8(c.text), 1, c.flags);
    EXPECT_EQ(found.isEmpty() ? -1 : found.first().row(), c.row);
  }
  EXPECT_EQ(model.PagesRead(), 1);
}

TEST_F(OptionsTest, TheCityPageOpensWithoutReadingEveryPlace) {
  db_->BeginTransaction();
  for (int i = 0; i < 3000; ++i) AddCity({QStringLiteral("Place %1").arg(i), QStringLiteral("01000"), QStringLiteral("02000"),
                                           QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("India"), QStringLiteral("+05.30")});
  db_->Commit();
  auto form = Open(0);
  form->show();
  QCoreApplication::processEvents();
  auto* model = qobject_cast<PagedNameModel*>(form->cmbCityList->model());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(form->cmbCityList->count(), 3004);
  EXPECT_EQ(form->cmbCityList->currentText(), QStringLiteral("Delhi"));
  EXPECT_LE(model->PagesRead(), 2);
}

// A rename asks, naming both names and how many cities follow; Yes carries it to every city
// of the country at once, and each of them saves afterwards under the new name.
TEST_F(AtlasOptionsTest, ARenamedCountryTakesEveryCityWithIt) {
  const struct {
    const char* old;
    const char* renamed;
    const char* city;  // one of its cities, saved again afterwards
  } cases[] = {{"India", "Bharat", "Delhi"},
               {"Cote d'Ivoire", "C\u00f4te d'Ivoire", "Abidjan"},
               {"Chile", "CHILE", "Santiago"}};
  auto form = Open(1);
  const qint64 orphans = Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country NOT IN (SELECT Name FROM Country)"));
  for (const auto& c : cases) {
    const QString old = QString::fromUtf8(c.old);
    const QString renamed = QString::fromUtf8(c.renamed);
    SCOPED_TRACE(c.renamed);
    const qint64 cities = CitiesIn(old);
    ASSERT_GT(cities, 1);
    const qint64 countries = Count(QStringLiteral("SELECT COUNT(*) FROM Country"));
    form->EditTab->setCurrentIndex(1);
    Choose(form->cboCNTRY, form->cboCNTRY->findText(old));
    form->cmdCModify->click();
    form->cboCNTRY->setEditText(renamed);

    // No, the default, changes nothing and leaves the rename to be saved or dropped.
    messages_.shown.clear();
    form->cmdCSave->click();
    ASSERT_EQ(messages_.shown.size(), 1);
    const MessageSink::Message question = messages_.shown[0];
    EXPECT_EQ(question.title, QStringLiteral("Rename Country"));
    EXPECT_EQ(question.text, QStringLiteral("Rename the country %1 to %2?\nIts %3 cities go with it and will be listed "
                                            "under %2.\nPersons already saved keep the country they were saved with.")
                                 .arg(old, renamed, QLocale(QLocale::English).toString(cities)));
    EXPECT_EQ(question.icon, MessageSink::Icon::Question);
    EXPECT_EQ(MessageSink::DefaultChoice(question.buttons), MessageSink::Choice::No);
    EXPECT_EQ(CitiesIn(old), cities);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = ? COLLATE BINARY"), {old}), 1);
    EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);

    messages_.answers = {MessageSink::Choice::Yes};
    form->cmdCSave->click();
    EXPECT_EQ(messages_.shown.size(), 2);
    EXPECT_EQ(CitiesIn(renamed), cities);
    EXPECT_EQ(CitiesIn(old), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = ? COLLATE BINARY"), {renamed}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country")), countries);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country NOT IN (SELECT Name FROM Country)")), orphans);
    EXPECT_EQ(form->cboCNTRY->currentText(), renamed);

    // One of its cities, Modify and Save: stored under the new name, with no refusal.
    form->EditTab->setCurrentIndex(0);
    Choose(form->cmbCityList,
           form->cmbCityList->findText(PagedListModel::ShownName(QString::fromUtf8(c.city), renamed)));
    EXPECT_EQ(form->cbocCountry->currentText(), renamed);
    messages_.shown.clear();
    form->cmdChange->click();
    form->txtLat->setText(QStringLiteral("011:11"));
    form->cmdSave->click();
    EXPECT_TRUE(messages_.shown.isEmpty()) << messages_.shown.value(0).text.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = ? AND Country = ? COLLATE BINARY AND "
                                   "Lat = '01111'"),
                    {QString::fromUtf8(c.city), renamed}),
              1);
  }
}

TEST_F(AtlasOptionsTest, ACountryCitiesLieInSaysHowManyAndStays) {
  auto form = Open(1);
  const qint64 cities = CitiesIn(QStringLiteral("India"));
  form->cboCNTRY->setEditText(QStringLiteral("India"));
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdCDel->click();
  ASSERT_EQ(messages_.shown.size(), 1);
  EXPECT_EQ(messages_.shown[0].title, QStringLiteral("Country In Use"));
  EXPECT_TRUE(messages_.shown[0].text.startsWith(
      QStringLiteral("India cannot be deleted: %1 places lie in it.").arg(QLocale(QLocale::English).toString(cities))))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Country WHERE Name = 'India'")), 1);
  EXPECT_EQ(CitiesIn(QStringLiteral("India")), cities);
}

// Same-named cities of two countries: each entry shows its country, and the one chosen, from
// the list or from the choice a typed name offers, is the one shown and modified.
TEST_F(AtlasOptionsTest, TheCityListTellsSameNamedCitiesApartAndShowsTheOneChosen) {
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const int canada = form->cmbCityList->findText(QStringLiteral("Delhi \u2014 Canada"));
  const int india = form->cmbCityList->findText(QStringLiteral("delhi \u2014 india"), Qt::MatchFixedString);
  ASSERT_GE(canada, 0);
  ASSERT_GT(india, canada);
  EXPECT_EQ(form->cmbCityList->itemData(india, Qt::DisplayRole).toString(), QStringLiteral("Delhi \u2014 India"));
  EXPECT_EQ(form->cmbCityList->itemText(india), QStringLiteral("Delhi"));
  // The atlas lists a country's most populous place first.
  EXPECT_EQ(form->cmbCityList->itemData(0, Qt::DisplayRole).toString(), QStringLiteral("Kabul \u2014 Afghanistan"));
  const QStringList delhiIndia = {QStringLiteral("Delhi"), QStringLiteral("028:39"), QStringLiteral("077:14"),
                                  QStringLiteral("India"), QStringLiteral("+05.30")};

  // Chosen from the list.
  Choose(form->cmbCityList, india);
  EXPECT_EQ(CityShown(*form), delhiIndia);

  // Typed: a name one city bears shows it; Delhi offers each city of the name, takes none
  // unasked, and the one picked is shown.
  const QStringList each = {QStringLiteral("Delhi \u2014 Canada"), QStringLiteral("Delhi \u2014 India"),
                            QStringLiteral("Delhi \u2014 United States")};
  // While the choice is open, no place's values stand beside the name typed, unless it is the
  // name of the place shown.
  const QStringList none = {QStringLiteral("___:__"), QStringLiteral("___:__"), QString(), QStringLiteral("___.__")};
  const struct {
    const char* typed;
    int from;  // the entry shown before
    QStringList choices;
  } cases[] = {{"Abidjan", 0, {}}, {"Delhi", 0, each}, {"delhi", 0, each}, {"Delhi", canada, each}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(form->cmbCityList, c.from);
    const QStringList before = CityShown(*form);
    form->cmbCityList->setFocus();
    form->cmbCityList->lineEdit()->selectAll();
    QTest::keyClicks(form->cmbCityList, QString::fromLatin1(c.typed));
    QTest::keyClick(form->cmbCityList, Qt::Key_Return);
    auto* menu = form->findChild<QMenu*>(QStringLiteral("cityChoices"));
    if (c.choices.isEmpty()) {
      EXPECT_EQ(menu, nullptr);
      EXPECT_EQ(CityShown(*form)[0], QStringLiteral("Abidjan"));
      EXPECT_EQ(CityShown(*form)[3], QStringLiteral("Cote d'Ivoire"));
      continue;
    }
    ASSERT_NE(menu, nullptr);
    QStringList offered;
    for (QAction* a : menu->actions()) offered << a->text();
    EXPECT_EQ(offered, c.choices);
    EXPECT_EQ(CityShown(*form).mid(1), c.from == canada ? before.mid(1) : none);
    if (std::string_view(c.typed) == "Delhi") SavePicture(menu, QStringLiteral("options-city-same-names"));
    if (std::string_view(c.typed) == "delhi") SavePicture(form.get(), QStringLiteral("options-city-choosing"));
    menu->actions().at(1)->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CityShown(*form), delhiIndia);
  }

  // Modify and Save change the Delhi shown, and not the other.
  form->cmdChange->click();
  form->txtLat->setText(QStringLiteral("028:40"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty());
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Delhi' AND Country = 'India' AND Lat = '02840'")), 1);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Delhi' AND Country = 'Canada' AND Lat = '04251'")), 1);
  SavePicture(form.get(), QStringLiteral("options-city-delhi-india"));

  // The choice left unmade: the page shows no place's values, and Delete asks which is meant.
  Choose(form->cmbCityList, 0);
  form->cmbCityList->setFocus();
  form->cmbCityList->lineEdit()->selectAll();
  QTest::keyClicks(form->cmbCityList, QStringLiteral("Delhi"));
  QTest::keyClick(form->cmbCityList, Qt::Key_Return);
  auto* menu = form->findChild<QMenu*>(QStringLiteral("cityChoices"));
  ASSERT_NE(menu, nullptr);
  menu->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CityShown(*form), QStringList{QStringLiteral("Delhi")} + none);
  messages_.shown.clear();
  form->cmdDelete->click();
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Choose the City")});
  EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("3 cities are listed as 'Delhi', so nothing was deleted.")))
      << messages_.shown[0].text.toStdString();
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM City WHERE City = 'Delhi'")), 3);
}

// ---- The atlas of an older file, names, and another program on the same file ----

// A file written before names compared as they do now: two countries of one name, each
// spelled its own way ("Éstaland" first, as the older program stored it, and "ÉSTALAND" with a
// city), a second "CHILE" with cities of its own, and "Nauru  " stored with blanks after it.
class OlderAtlasTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, '-04.00'), (?, '+02.00'), "
                                "('CHILE', '-05.00'), ('Nauru  ', '+12.00')"),
                 {lower_, upper_});
    AddCity({QStringLiteral("Narva"), QStringLiteral("05923"), QStringLiteral("02812"), QStringLiteral("N"),
             QStringLiteral("E"), upper_, QStringLiteral("+02.00")});
    for (const char* city : {"Arica", "Iquique"}) {
      AddCity({QString::fromLatin1(city), QStringLiteral("01829"), QStringLiteral("07019"), QStringLiteral("S"),
               QStringLiteral("W"), QStringLiteral("CHILE"), QStringLiteral("-05.00")});
    }
  }
  static void ChooseNamed(QComboBox* box, const QString& name) {
    Choose(box, box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }

  const QString lower_ = QString::fromUtf8("\u00c9staland");
  const QString upper_ = QString::fromUtf8("\u00c9STALAND");
};

// Delete acts on the country chosen, whatever its spelling, and counts that row's own cities.
TEST_F(OlderAtlasTest, DeleteActsOnTheCountryChosen) {
  const struct {
    const char* chosen;
    const char* refusal;  // nothing: asked, and deleted
  } cases[] = {
      {"\u00c9STALAND", "\u00c9STALAND cannot be deleted: 1 place lies in it."},
      {"CHILE", "CHILE cannot be deleted: 2 places lie in it."},
      {"Chile", "Chile cannot be deleted: 1 place lies in it."},
      {"\u00c9staland", nullptr},
      // Stored with blanks after it, trimmed as the atlas opened the file.
      {"Nauru", nullptr},
  };
  auto form = Open(1);
  QStringList countries = Countries();
  const QList<CityRow> cities = Cities();
  for (const auto& c : cases) {
    const QString chosen = QString::fromUtf8(c.chosen);
    SCOPED_TRACE(c.chosen);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    ChooseNamed(form->cboCNTRY, chosen);
    form->cmdCDel->click();
    if (c.refusal) {
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country In Use")});
      EXPECT_TRUE(messages_.shown.value(0).text.startsWith(QString::fromUtf8(c.refusal))) << Titles().join(u',').toStdString();
    } else {
      EXPECT_EQ(Titles(), QStringList{QStringLiteral("Delete Country")});
      EXPECT_EQ(messages_.shown.value(0).text,
                QStringLiteral("Delete %1 from the list of countries?\nNo city lies in it.").arg(chosen.trimmed()));
      countries.removeIf([&](const QString& row) { return row.startsWith(chosen + u'|'); });
    }
    EXPECT_EQ(Countries(), countries);
    EXPECT_EQ(Cities(), cities);
  }
  // A name typed that two countries bear names neither.
  messages_.shown.clear();
  messages_.answers = {MessageSink::Choice::Yes};
  form->cboCNTRY->setEditText(QStringLiteral("chile"));
  form->cmdCDel->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Choose the Country")});
  EXPECT_EQ(Countries(), countries);
}

// The City page's Save stores the city under the country row chosen, as that row spells it.
TEST_F(OlderAtlasTest, ACitySavesUnderTheCountryChosenAsItIsStored) {
  auto form = Open(0);
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Yaren"));
  form->txtLat->setText(QStringLiteral("000:32"));
  // Stored with blanks after it, trimmed as the atlas opened the file.
  ChooseNamed(form->cbocCountry, QStringLiteral("Nauru"));
  EXPECT_EQ(form->txtCitGMT->displayText(), QStringLiteral("+12.00"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  ASSERT_EQ(Cities().size(), 8);
  EXPECT_EQ(Cities()[7].Country + u'|' + Cities()[7].GMTDIFF, QStringLiteral("Nauru|+12.00"));

  // Narva, under the second of the twins, modified: it stays there.
  form->cmbCityList->setCurrentIndex(4);
  emit form->cmbCityList->activated(4);
  form->cmdChange->click();
  ASSERT_EQ(form->cbocCountry->currentText(), upper_);
  form->txtLat->setText(QStringLiteral("059:24"));
  form->cmdSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Cities()[4].Lat + u'|' + Cities()[4].Country + u'|' + Cities()[4].GMTDIFF,
            QStringLiteral("05924|") + upper_ + QStringLiteral("|+02.00"));

  // A country deleted by another program after it was chosen takes no city.
  form->cmdAdd->click();
  form->cmbCityList->setEditText(QStringLiteral("Anibare"));
  ChooseNamed(form->cbocCountry, QStringLiteral("Nauru"));
  db_->Execute(QStringLiteral("DELETE FROM Country WHERE Name = 'Nauru'"));
  form->cmdSave->click();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Country Not Found")});
  EXPECT_EQ(Cities().size(), 8);
  EXPECT_EQ(form->CityMode(), frmEditLongLat::EditMode::Add);
}

// New and changed names are stored composed (NFC); one that holds a character that cannot be
// seen or typed is refused, the name box given the focus back and nothing written; so is one
// longer than the entry screen's 100 characters, which the box holds whole.
TEST_F(OptionsTest, NamesAreStoredComposedAndInvisibleCharactersAreRefused) {
  const QString hundred = QString(99, u'a').prepend(u'N');
  const QString another = QString(99, u'b').prepend(u'M');
  const struct {
    const char* kind;
    QString typed;
    const char* countryRefusal;  // the title of the refusal on each page, or nothing when stored
    const char* cityRefusal;
    QString stored;
  } cases[] = {
      {"NfdOfAListedName", QString::fromUtf8("Co\u0302te d'Ivoire"), "Country Already Listed", nullptr,
       QString::fromUtf8("C\u00f4te d'Ivoire")},
      {"ZeroWidthSpace", QString::fromUtf8("India\u200b"), "Invalid Country", "Invalid City", {}},
      {"RightToLeftMark", QString::fromUtf8("India\u200f"), "Invalid Country", "Invalid City", {}},
      {"Tab", QStringLiteral("Ta\tland"), "Invalid Country", "Invalid City", {}},
      {"LineBreak", QStringLiteral("Ta\nland"), "Invalid Country", "Invalid City", {}},
      {"Nul", QStringLiteral("Ta") + QChar(u'\0') + QStringLiteral("land"), "Invalid Country", "Invalid City", {}},
      {"Decomposed", QString::fromUtf8("Mo\u0301rida"), nullptr, nullptr, QString::fromUtf8("M\u00f3rida")},
      {"Longest", hundred, nullptr, nullptr, hundred},
      {"TooLong", another + u'x', "Invalid Country", "Invalid City", {}},
  };
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (int page : {1, 0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + (page == 0 ? " city" : " country"));
      messages_.shown.clear();
      const QList<CityRow> cities = Cities();
      const QStringList countries = Countries();
      form->EditTab->setCurrentIndex(page);
      QComboBox* box = page == 0 ? form->cmbCityList : form->cboCNTRY;
      (page == 0 ? form->cmdAdd : form->cmdCAdd)->click();
      box->setEditText(c.typed);
      EXPECT_EQ(box->currentText(), c.typed);
      (page == 0 ? form->txtLat : form->txtGMTDiff)->setFocus();
      (page == 0 ? form->cmdSave : form->cmdCSave)->click();
      if (const char* refusal = page == 0 ? c.cityRefusal : c.countryRefusal) {
        EXPECT_EQ(Titles(), QStringList{QString::fromLatin1(refusal)});
        if (QString::fromLatin1(refusal).startsWith(QStringLiteral("Invalid")) && c.typed != another + u'x') {
          EXPECT_TRUE(messages_.shown.value(0).text.contains(QStringLiteral("cannot be seen or typed")));
        }
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(Cities(), cities);
        EXPECT_EQ(Countries(), countries);
        EXPECT_EQ(page == 0 ? form->CityMode() : form->CountryMode(), frmEditLongLat::EditMode::Add);
        continue;
      }
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
      if (page == 0) {
        ASSERT_EQ(Cities().size(), cities.size() + 1);
        EXPECT_EQ(Cities().last().City, c.stored);
      } else {
        ASSERT_EQ(Countries().size(), countries.size() + 1);
        EXPECT_EQ(Countries().last(), c.stored + QStringLiteral("|+00.00"));
      }
    }
  }
  // A name stored before, with blanks after it, is kept as it stands by a Modify of its
  // difference from GMT: no rename is asked.
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Tuvalu  ', '+12.00')"));
  form = Open(1);
  messages_.shown.clear();
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Tuvalu  ")));
  form->cmdCModify->click();
  form->txtGMTDiff->setText(QStringLiteral("+11.00"));
  form->cmdCSave->click();
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_EQ(Countries().last(), QStringLiteral("Tuvalu  |+11.00"));
}

// No to the rename's question leaves the name being edited, with the focus in its box.
TEST_F(OptionsTest, NoToTheRenameLeavesTheNameInEdit) {
  auto form = Open(1);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Italia"));
  messages_.answers = {MessageSink::Choice::No};
  QTest::mouseClick(form->cmdCSave, Qt::LeftButton);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Rename Country")});
  EXPECT_TRUE(form->cboCNTRY->hasFocus());
  EXPECT_EQ(form->cboCNTRY->currentText(), QStringLiteral("Italia"));
  EXPECT_EQ(form->CountryMode(), frmEditLongLat::EditMode::Modify);
  EXPECT_EQ(Countries()[1], QStringLiteral("Italy|+01.00"));
}

// Every write of the atlas is announced, a rename first by its two names.
TEST_F(OptionsTest, EveryWriteOfTheAtlasIsAnnounced) {
  auto form = Open(1);
  QSignalSpy changed(&TheAtlas(), &Atlas::Changed);
  QSignalSpy renamed(&TheAtlas(), &Atlas::CountryRenamed);
  messages_.answers = {MessageSink::Choice::Yes, MessageSink::Choice::Yes, MessageSink::Choice::Yes};
  // Each write, and the box it changes with the text given (nothing for none).
  const struct {
    QPushButton* first;
    QWidget* box;
    const char* text;
    QPushButton* command;
  } writes[] = {
      {form->cmdCAdd, form->cboCNTRY, "Oman", form->cmdCSave},
      {form->cmdCModify, form->cboCNTRY, "OMAN", form->cmdCSave},
      {form->cmdCModify, form->txtGMTDiff, "+04.00", form->cmdCSave},
      {nullptr, nullptr, nullptr, form->cmdCDel},
      {form->cmdAdd, form->cmbCityList, "Pune", form->cmdSave},
      {form->cmdChange, form->txtLat, "018:31", form->cmdSave},
      {nullptr, nullptr, nullptr, form->cmdDelete},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.text ? write.text : "Delete");
    if (write.first == form->cmdAdd) form->EditTab->setCurrentIndex(0);
    const qsizetype before = changed.count();
    if (write.first) write.first->click();
    if (auto* box = qobject_cast<QComboBox*>(write.box)) box->setEditText(QString::fromLatin1(write.text));
    if (auto* box = qobject_cast<QLineEdit*>(write.box)) box->setText(QString::fromLatin1(write.text));
    write.command->click();
    EXPECT_EQ(changed.count(), before + 1);
  }
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed[0], QVariantList({QStringLiteral("Oman"), QStringLiteral("OMAN")}));
  EXPECT_EQ(Titles().size(), 3) << Titles().join(u',').toStdString();
}

// Delete of a name typed that finds its place by another of its names, or written loosely,
// asks by the place's own name, as listed: No deletes nothing, Yes that row alone.
TEST_F(OptionsTest, DeleteByAnotherNameAsksByThePlacesOwnName) {
  WriteNamesFile(NamesFilePath(program_),
                 {{"India", "Delhi", 28.633, 77.2, 11000000, {"Dilli"}}});
  auto form = Open(0);
  const QList<CityRow> before = Cities();
  for (const char* typed : {"Dilli", "Del-hi"}) {
    SCOPED_TRACE(typed);
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::No};
    form->cmbCityList->setEditText(QString::fromLatin1(typed));
    form->cbocCountry->setEditText(QStringLiteral("India"));
    form->cmdDelete->click();
    ASSERT_EQ(Titles(), QStringList{QStringLiteral("Delete City")});
    EXPECT_TRUE(messages_.shown[0].text.startsWith(QStringLiteral("Delete Delhi, India from the list of cities?")))
        << messages_.shown[0].text.toStdString();
    EXPECT_EQ(Cities(), before);
  }
  messages_.answers = {MessageSink::Choice::Yes};
  form->cmdDelete->click();
  const QList<CityRow> after = Cities();
  ASSERT_EQ(after.size(), before.size() - 1);
  EXPECT_TRUE(std::none_of(after.cbegin(), after.cend(), [](const CityRow& r) { return r.City == QStringLiteral("Delhi"); }));
}

// While another program holds the atlas file, a name typed into a box of the City or Country
// page stays whole, letter by letter: no look-up asks to wait, no box comes, and the window
// says why nothing was looked up. Once the file is free, the next keys look the name up.
TEST_F(OptionsTest, TypingIntoAnAtlasBoxNeverWaitsForAHeldFile) {
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Tanzania', '+03.00')"));
  auto form = Open(2);
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  // What was typed, without the rest of a name the box completes it with.
  const auto typed = [](QComboBox* box) {
    const QLineEdit* edit = box->lineEdit();
    return edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
  };
  struct Case {
    const char* name;
    int tab;
    QPushButton* frmEditLongLat::*mode;  // the command that opens the box for typing, if any
    QComboBox* frmEditLongLat::*box;
    bool enter;  // the look-up runs on Return, not at each key
    QLineEdit* frmEditLongLat::*shown;
    QString found;
  };
  const QList<Case> cases = {
      {"country of a city", 0, &frmEditLongLat::cmdAdd, &frmEditLongLat::cbocCountry, false,
       &frmEditLongLat::txtCitGMT, QStringLiteral("+03.00")},
      {"country", 1, nullptr, &frmEditLongLat::cboCNTRY, true, &frmEditLongLat::txtGMTDiff, QStringLiteral("+03.00")},
      {"city", 0, nullptr, &frmEditLongLat::cmbCityList, false, nullptr, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->EditTab->setCurrentIndex(c.tab);
    if (c.mode) (form.get()->*c.mode)->click();
    QComboBox* box = form.get()->*c.box;
    box->setEditText(QString());
    const QString name = c.box == &frmEditLongLat::cmbCityList ? QStringLiteral("Santiago") : QStringLiteral("Tanzania");
    {
      HeldFile held(path);
      const WaitCounter waits(*db_);
      QTest::keyClicks(box, name.left(6));
      if (c.enter) QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(typed(box), name.left(6));
      EXPECT_EQ(form->lblHeld->text(), frmEditLongLat::HeldWords(QStringLiteral("RECOS.Dat")));
      EXPECT_EQ(waits.Waits(), 0);
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
      held.Release();
      QTest::keyClicks(box, name.mid(6));
      if (c.enter) QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(box->currentText(), name);
    EXPECT_EQ(form->lblHeld->text(), QString());
    if (c.shown) {
      EXPECT_EQ((form.get()->*c.shown)->displayText(), c.found);
    }
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  }
}

// Options opened on its City or Country page while another program holds the atlas file: no
// page waits for the file and no box comes; the window says that the file is in use, and what
// is typed meanwhile stays. The lists fill once the file is free, at the next key or when the
// window comes back to the front, a page nothing was typed into showing its first entry.
TEST_F(OptionsTest, APageOpenedOnAHeldFileNeverWaitsAndFillsOnceTheFileIsFree) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  TheAtlas();
  const QString lists = QStringLiteral("Another program is using RECOS.Dat just now, so the places and countries are "
                                       "not listed yet.");
  struct Case {
    const char* name;
    int tab;
    bool key;  // followed by a key, else by the window coming back
  };
  for (const Case& c : {Case{"City page, a key", 0, true}, Case{"Country page, a key", 1, true},
                        Case{"City page, back to the window", 0, false},
                        Case{"Country page, back to the window", 1, false}}) {
    SCOPED_TRACE(c.name);
    messages_.shown.clear();
    auto form = Open(2);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QComboBox* box = c.tab == 0 ? form->cmbCityList : form->cboCNTRY;
    const QString name = c.tab == 0 ? QStringLiteral("Santiago") : QStringLiteral("Italy");
    {
      HeldFile held(path);
      const WaitCounter waits(*db_);
      form->EditTab->setCurrentIndex(c.tab);
      // The other page too.
      form->EditTab->setCurrentIndex(1 - c.tab);
      form->EditTab->setCurrentIndex(c.tab);
      EXPECT_TRUE(form->lblHeld->text().startsWith(lists)) << form->lblHeld->text().toStdString();
      EXPECT_EQ(form->cmbCityList->count(), 0);
      EXPECT_EQ(form->cboCNTRY->count(), 0);
      if (c.key) {
        box->setFocus();
        QTest::keyClicks(box, name.left(4));
        EXPECT_EQ(box->currentText(), name.left(4));
        EXPECT_EQ(form->cmbCityList->count(), 0);
      }
      EXPECT_EQ(waits.Waits(), 0);
      EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
      EXPECT_FALSE(form->ListsLoaded());
    }
    if (c.key) {
      QTest::keyClicks(box, name.mid(4, 1));
      QCoreApplication::processEvents();
      // Every letter stays, the rest of a name the box completes with aside.
      EXPECT_EQ(box->lineEdit()->text().left(5), name.left(5));
    } else {
      QWidget elsewhere;
      elsewhere.show();
      elsewhere.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
      EXPECT_FALSE(form->ListsLoaded());
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
      EXPECT_TRUE(QTest::qWaitFor([&form] { return form->ListsLoaded(); }));
      // Nothing was typed: the page shows its first entry, as on a free file.
      EXPECT_EQ(box->currentText(), c.tab == 0 ? QStringLiteral("Delhi") : QStringLiteral("Chile"));
      EXPECT_EQ((c.tab == 0 ? form->txtLat : form->txtGMTDiff)->displayText(),
                c.tab == 0 ? QStringLiteral("028:38") : QStringLiteral("-04.00"));
    }
    EXPECT_TRUE(form->ListsLoaded());
    EXPECT_EQ(form->cmbCityList->count(), 4);
    EXPECT_EQ(form->cboCNTRY->count(), 4);
    EXPECT_EQ(form->cbocCountry->count(), 4);
    EXPECT_EQ(form->lblHeld->text(), QString());
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  }
}

// Options on a held file: Modify keeps the City page as it was and says to press it again; a
// city chosen while the file is held, with coordinates typed after, is not shown over them when
// the window comes back, and the window asks to choose again.
TEST_F(OptionsTest, OnAHeldFileModifyKeepsThePageAndAWithheldChoiceIsNotMadeOverTyping) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto shown = [&form] {
    return QStringList{form->cmbCityList->currentText(), form->txtLat->displayText(), form->txtLong->displayText(),
                       form->cbocCountry->currentText(), form->txtCitGMT->displayText()};
  };
  const QStringList before = shown();
  ASSERT_FALSE(before.first().isEmpty());
  {
    HeldFile held(path);
    const WaitCounter waits(*db_);
    form->cmdChange->click();
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(form->txtLat->isEnabled());
    EXPECT_TRUE(form->lblHeld->text().contains(QStringLiteral("press Modify again"))) << form->lblHeld->text().toStdString();
    EXPECT_EQ(waits.Waits(), 0);
  }
  form->cmdChange->click();
  ASSERT_TRUE(form->txtLat->isEnabled());
  const int santiago = form->cmbCityList->findText(QStringLiteral("Santiago"), Qt::MatchStartsWith);
  ASSERT_GE(santiago, 0);
  {
    HeldFile held(path);
    Choose(form->cmbCityList, santiago);
    EXPECT_EQ(form->lblHeld->text(), frmEditLongLat::HeldWords(QStringLiteral("RECOS.Dat")));
  }
  form->txtLat->setFocus();
  form->txtLat->selectAll();
  QTest::keyClicks(form->txtLat, QStringLiteral("01111"));
  ASSERT_NO_FATAL_FAILURE(ComeBackTo(form.get()));
  EXPECT_TRUE(QTest::qWaitFor([&form] { return form->lblHeld->text().contains(QStringLiteral("choose again")); }))
      << form->lblHeld->text().toStdString();
  EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("011:11"));
  EXPECT_EQ(shown()[1], QStringLiteral("011:11"));
  EXPECT_EQ(shown()[2], before[2]);
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
}

// Santiago chosen on the City page while another program holds the atlas file, then Modify
// pressed, a letter typed into the City box or another city chosen, the file still held:
// each look-up kept is made once the window comes back, or dropped with a word. Modify, a
// command, is dropped at once and says so, and the choice before it is still made; a letter
// typed takes the choice's place, which asks at once to choose again, and the word stays once
// the file is free, until the next key; a city chosen again is the same look-up, made for the
// city chosen last.
TEST_F(OptionsTest, EveryLookUpKeptForTheFileIsMadeOrDroppedWithAWord) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  const QString chooseAgain = QStringLiteral("please choose again");
  struct Case {
    const char* name;
    std::function<void(frmEditLongLat&)> after;  // the file still held
    QString told;                                // what lblHeld says at once, if anything
    QString latitude;                            // what the page shows once the window came back
    bool toldStays;                              // the word stays once the file is free
  };
  const QList<Case> cases = {
      {"Modify pressed", [](frmEditLongLat& form) { form.cmdChange->click(); }, QStringLiteral("press Modify again"),
       QStringLiteral("033:26"), false},
      {"a letter typed into the City box",
       [](frmEditLongLat& form) { QTest::keyClicks(form.cmbCityList, QStringLiteral("x")); }, chooseAgain,
       QStringLiteral("028:38"), true},
      {"another city chosen",
       [](frmEditLongLat& form) {
         Choose(form.cmbCityList, form.cmbCityList->findText(QStringLiteral("L'Aquila"), Qt::MatchStartsWith));
       },
       QString(), QStringLiteral("042:21"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = Open(0);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(form->txtLat->displayText(), QStringLiteral("028:38"));
    {
      HeldFile held(path);
      Choose(form->cmbCityList, form->cmbCityList->findText(QStringLiteral("Santiago"), Qt::MatchStartsWith));
      EXPECT_EQ(form->lblHeld->text(), frmEditLongLat::HeldWords(QStringLiteral("RECOS.Dat")));
      c.after(*form);
      if (c.told.isEmpty()) {
        EXPECT_EQ(form->lblHeld->text(), frmEditLongLat::HeldWords(QStringLiteral("RECOS.Dat")));
      } else {
        EXPECT_TRUE(form->lblHeld->text().contains(c.told)) << form->lblHeld->text().toStdString();
      }
      EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("028:38"));
    }
    ASSERT_NO_FATAL_FAILURE(ComeBackTo(form.get()));
    // A kept look-up that goes through clears the word of the hold; the word of a drop stays
    // alone until the next key.
    const QString stays = c.toldStays ? form->lblHeld->text().section(u'\n', 0, 0) : QString();
    EXPECT_TRUE(QTest::qWaitFor([&form, &stays] { return form->lblHeld->text() == stays; }))
        << form->lblHeld->text().toStdString();
    if (c.toldStays) {
      EXPECT_TRUE(stays.contains(c.told)) << stays.toStdString();
      QTest::keyClick(form->cmbCityList, Qt::Key_Backspace);
      EXPECT_EQ(form->lblHeld->text(), QString());
    }
    EXPECT_EQ(form->txtLat->displayText(), c.latitude);
    EXPECT_FALSE(form->txtLat->isEnabled());
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  }
}

// Options opened on its Country page while another program holds the atlas file, "Peru" typed
// and Return, or on its City page, "Santiago" typed and Return: once the file is free and the
// window comes back, the look-up kept is made and shows Peru with its zone, or Santiago with
// its latitude, or, where it means nothing any more, is dropped with a word that stays until
// the next key: the name deleted by the other program meanwhile, or Add pressed. Under the City
// page's Add, the zone of a country typed while the file is held follows, keys typed since
// elsewhere on the page or not.
TEST_F(OptionsTest, ACountryLookUpKeptSinceTheWindowOpenedIsMadeOrDroppedWithAWord) {
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Peru', '-05.00')"));
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  TheAtlas();
  enum class Page { Country, City, CityAdd };
  struct Case {
    const char* name;
    Page page;
    bool deleted;        // the other program deletes the name typed before it lets the file go
    bool add;            // Add pressed after Return, the file still held
    const char* shown;   // the name shown at last, and its zone (latitude on the City page)
    QString told;        // what lblHeld says at last
  };
  const Case cases[] = {
      {"made", Page::Country, false, false, "Peru|-05.00", QString()},
      {"Peru gone meanwhile", Page::Country, true, false, "Peru|", QStringLiteral("no country of that name is listed")},
      {"Add pressed", Page::Country, false, true, "Peru|+00.00", QStringLiteral("please choose again")},
      {"city made", Page::City, false, false, "Santiago|033:26", QString()},
      {"city gone meanwhile", Page::City, true, false, "Santiago|",
       QStringLiteral("no city of that name is listed, so none was chosen")},
      {"city, Add pressed", Page::City, false, true, "Santiago|000:00", QStringLiteral("please choose again")},
      {"zone of a country typed under Add", Page::CityAdd, false, false, "Peru|-05.00", QString()},
  };
  // The zone box as it reads: nothing while it holds no digit.
  const auto zone = [](const QLineEdit* box) {
    const QString text = box->displayText();
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); }) ? text : QString();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore();
    TheAtlas();
    messages_.shown.clear();
    auto other = std::make_unique<Database>(Database::Open(path));
    other->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const bool countryPage = c.page == Page::Country;
    auto form = Open(countryPage ? 1 : 0);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->ListsLoaded());
    if (c.page == Page::CityAdd) QTest::mouseClick(form->cmdAdd, Qt::LeftButton);
    QComboBox* box = countryPage ? form->cboCNTRY : c.page == Page::City ? form->cmbCityList : form->cbocCountry;
    const QString name = c.page == Page::City ? QStringLiteral("Santiago") : QStringLiteral("Peru");
    box->setFocus();
    QTest::keyClicks(box, name);
    if (c.page == Page::CityAdd) {
      // Keys elsewhere on the page since.
      QTest::mouseClick(form->txtLat, Qt::LeftButton);
      QTest::keyClick(form->txtLat, Qt::Key_Home);
      QTest::keyClicks(form->txtLat, QStringLiteral("01212"));
    } else {
      QTest::keyClick(box, Qt::Key_Return);
    }
    if (c.add) QTest::mouseClick(countryPage ? form->cmdCAdd : form->cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(form->lblHeld->text().contains(QStringLiteral("Another program is using RECOS.Dat just now")) ||
                form->lblHeld->text().contains(QStringLiteral("RECOS.Dat is still in use by another program")))
        << form->lblHeld->text().toStdString();
    // The user goes to another window; the other program lets the file go.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    if (c.deleted) {
      other->Execute(countryPage ? QStringLiteral("DELETE FROM Country WHERE Name = 'Peru'")
                                 : QStringLiteral("DELETE FROM City WHERE City = 'Santiago'"));
    }
    other->Execute(QStringLiteral("COMMIT"));
    other.reset();
    EXPECT_FALSE(form->ListsLoaded());

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&form] { return form->ListsLoaded(); }));
    QCoreApplication::processEvents();
    QLineEdit* value = countryPage ? form->txtGMTDiff : c.page == Page::City ? form->txtLat : form->txtCitGMT;
    EXPECT_EQ(box->currentText() + u'|' + zone(value), QString::fromLatin1(c.shown));
    if (c.page == Page::CityAdd) {
      EXPECT_EQ(form->txtLat->displayText(), QStringLiteral("012:12"));
    }
    if (c.told.isEmpty()) {
      EXPECT_EQ(form->lblHeld->text(), QString());
    } else {
      EXPECT_TRUE(QTest::qWaitFor([&] { return form->lblHeld->text().contains(c.told); }))
          << form->lblHeld->text().toStdString();
      // The word stays alone, the file free, until the user's next key.
      EXPECT_FALSE(form->lblHeld->text().contains(QStringLiteral("just now"))) << form->lblHeld->text().toStdString();
      QTest::keyClicks(box, QStringLiteral("a"));
      EXPECT_EQ(form->lblHeld->text(), QString());
    }
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  }
}

// A name typed and Returned on the City or Country page while another program holds the atlas
// file is not looked up yet: the boxes beside it stand empty (no side ticked), never showing
// the place or country shown before as if they were the name's, until the look-up kept is made
// once the window comes back.
TEST_F(OptionsTest, ANameTypedWhileTheFileIsHeldShowsNoOtherPlacesValues) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  struct Case {
    const char* name;
    int tab;
    QString typed;
    std::function<QStringList(const frmEditLongLat&)> beside;
    QStringList before;  // the first entry's, shown as the page opens
    QStringList made;    // the name's, once the look-up is made
  };
  // A box's digits and sign, without the mask's marks.
  const auto digits = [](const QLineEdit* box) {
    return box->displayText().remove(QRegularExpression(QStringLiteral("[:._ ]")));
  };
  // The side ticked of a pair, if any.
  const auto side = [](const QRadioButton* one, const QRadioButton* other) {
    return one->isChecked() ? one->text().remove(u'&').left(1) : other->isChecked() ? other->text().remove(u'&').left(1)
                                                                                     : QString();
  };
  const auto city = [digits, side](const frmEditLongLat& form) {
    return QStringList{digits(form.txtLat), digits(form.txtLong), side(form.optNorth, form.optSouth),
                       side(form.optEast, form.optWest),
                       form.cbocCountry->currentText(), digits(form.txtCitGMT)};
  };
  const auto country = [digits](const frmEditLongLat& form) { return QStringList{digits(form.txtGMTDiff)}; };
  const QList<Case> cases = {
      {"City page", 0, QStringLiteral("Santiago"), city, {"02838", "07712", "N", "E", "India", "+0530"},
       {"03326", "07040", "S", "W", "Chile", "-0400"}},
      {"Country page", 1, QStringLiteral("Italy"), country, {"-0400"}, {"+0100"}},
  };
  const QStringList none = {QString(), QString(), QString(), QString(), QString(), QString()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.shown.clear();
    auto form = Open(c.tab);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(c.beside(*form), c.before);
    QComboBox* box = c.tab == 0 ? form->cmbCityList : form->cboCNTRY;
    box->setFocus();
    box->lineEdit()->selectAll();
    {
      HeldFile held(path);
      QTest::keyClicks(box, c.typed);
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(box->currentText(), c.typed);
      EXPECT_EQ(c.beside(*form), none.mid(0, c.before.size()));
      EXPECT_EQ(form->lblHeld->text(), frmEditLongLat::HeldWords(QStringLiteral("RECOS.Dat")));
    }
    ASSERT_NO_FATAL_FAILURE(ComeBackTo(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.beside(*form) == c.made; })) << c.beside(*form).join(u'|').toStdString();
    EXPECT_EQ(form->lblHeld->text(), QString());
    EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  }
}

// The atlas file written over by another program while the City page is open: "Nag" typed
// into the City box stays whole and opens no box, the window's own line says what became of
// the file, and the next command (Delete) tells it in one box.
TEST_F(OptionsTest, AFileDamagedWhileTypingIsToldOnTheLineThenByTheNextCommand) {
  auto form = Open(0);
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ASSERT_EQ(form->cmbCityList->currentText(), QStringLiteral("Delhi"));
  ASSERT_TRUE(WriteOver(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"))));
  form->cmbCityList->setFocus();
  form->cmbCityList->lineEdit()->selectAll();
  QTest::keyClicks(form->cmbCityList, QStringLiteral("Nag"));
  const QLineEdit* edit = form->cmbCityList->lineEdit();
  EXPECT_EQ(edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text(), QStringLiteral("Nag"));
  EXPECT_TRUE(messages_.shown.isEmpty()) << Titles().join(u',').toStdString();
  EXPECT_TRUE(form->lblHeld->text().contains(QStringLiteral("is damaged"))) << form->lblHeld->text().toStdString();
  QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
  ASSERT_EQ(messages_.shown.size(), 1) << Titles().join(u',').toStdString();
  EXPECT_TRUE(messages_.shown[0].text.contains(QStringLiteral("is damaged"))) << messages_.shown[0].text.toStdString();
  // Told once: the next command tells only its own.
  messages_.shown.clear();
  QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
  EXPECT_EQ(messages_.shown.size(), 1) << Titles().join(u',').toStdString();
}

// Another copy of the program writing to the atlas: every write is told so in plain words,
// without the engine's SQL, and nothing is half-written.
TEST_F(OptionsTest, AWriteFindingTheAtlasHeldElsewhereSaysSo) {
  db_->Execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  Database other = Database::Open(program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat")));
  db_->Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES ('Tuvalu', '+12.00')"));
  auto form = Open(1);
  const QList<CityRow> cities = Cities();
  const QStringList countries = Countries();
  other.BeginTransaction();
  const std::function<void()> writes[] = {
      [&] {
        form->EditTab->setCurrentIndex(0);
        form->cmdAdd->click();
        form->cmbCityList->setEditText(QStringLiteral("Pune"));
        form->cbocCountry->setEditText(QStringLiteral("India"));
        form->cmdSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
        form->cmdCModify->click();
        form->cboCNTRY->setEditText(QStringLiteral("Italia"));
        form->cmdCSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        form->cmdCAdd->click();
        form->cboCNTRY->setEditText(QStringLiteral("Oman"));
        form->cmdCSave->click();
      },
      [&] {
        form->EditTab->setCurrentIndex(1);
        Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Tuvalu")));
        form->cmdCDel->click();
      },
  };
  for (const auto& write : writes) {
    messages_.shown.clear();
    messages_.answers = {MessageSink::Choice::Yes};
    write();
    ASSERT_FALSE(messages_.shown.isEmpty());
    const QString told = messages_.shown.last().text;
    EXPECT_EQ(messages_.shown.last().title, QStringLiteral("Atlas In Use"));
    EXPECT_TRUE(told.contains(QStringLiteral("Another program is using"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("INSERT")) || told.contains(QStringLiteral("UPDATE")) ||
                 told.contains(QStringLiteral("BEGIN")))
        << told.toStdString();
  }
  other.Rollback();
  EXPECT_EQ(Cities(), cities);
  EXPECT_EQ(Countries(), countries);
  // Once the other lets go, the rename goes through, and its cities with it.
  messages_.answers = {MessageSink::Choice::Yes};
  Choose(form->cboCNTRY, form->cboCNTRY->findText(QStringLiteral("Italy")));
  form->cmdCModify->click();
  form->cboCNTRY->setEditText(QStringLiteral("Italia"));
  form->cmdCSave->click();
  EXPECT_EQ(Countries()[1], QStringLiteral("Italia|+01.00"));
  EXPECT_EQ(Cities()[1].Country, QStringLiteral("Italia"));
}

// A rename carries every spelling of its country that the cities bear when it is written: one
// another program saves while the rename waits for the file is carried too.
TEST_F(OptionsTest, ARenameCarriesASpellingSavedWhileItWaitedForTheFile) {
  const QString path = program_.Path(QStringLiteral("EPHE/COMMON/RECOS.Dat"));
  auto form = Open(1);
  std::promise<void> holding;
  std::future<void> held = holding.get_future();
  std::unique_ptr<QThread> other;
  // Whether the window's thread sleeps between the database's tries for the write lock, as
  // /proc tells it to another thread: blocked in a sleep is the busy wait, for nothing else
  // this thread does after the answer sleeps.
  const long windowThread = syscall(SYS_gettid);
  const auto waitsForTheFile = [windowThread] {
    QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(windowThread));
    if (!call.open(QIODevice::ReadOnly)) return false;
    const long number = call.readAll().split(' ').value(0).toLong();
    return number == SYS_clock_nanosleep || number == SYS_nanosleep;
  };
  bool committedWhileItWaited = false;
  // The other program takes the file and saves a city under "CÔTE D'IVOIRE", a spelling the
  // column's own comparison does not take for the country's, while the question is open, and
  // lets go once the rename waits for the file after the answer.
  struct AnsweringSink : RecordingMessageSink {
    std::function<void()> onQuestion;
    Choice Show(const Message& message) override {
      if (onQuestion) onQuestion();
      return RecordingMessageSink::Show(message);
    }
  } sink;
  sink.onQuestion = [&] {
    other.reset(QThread::create([&] {
      Database db = Database::Open(path);
      db.BeginTransaction();
      db.Execute(QStringLiteral("INSERT INTO City (City, Lat, Longy, NOSO, EaWe, Country, GMTDIFF) "
                                "VALUES ('Bouak\u00e9', '00741', '00501', 'N', 'W', ?, '+00.00')"),
                 {QString::fromUtf8("C\u00d4TE D'IVOIRE")});
      holding.set_value();
      // A rename that read the spellings before it waited misses this one. The bound only
      // tells a rename that never waits from one that does.
      const QDeadlineTimer hang(std::chrono::minutes(2));
      while (!waitsForTheFile() && !hang.hasExpired()) QThread::yieldCurrentThread();
      committedWhileItWaited = !hang.hasExpired();
      db.Commit();
    }));
    other->start();
    held.wait();
  };
  sink.answers = {MessageSink::Choice::Yes};
  auto window = std::make_unique<frmEditLongLat>(settings_, TheAtlas(), sink);
  window->EditTab->setCurrentIndex(1);
  Choose(window->cboCNTRY, window->cboCNTRY->findText(QString::fromUtf8("C\u00f4te d'Ivoire")));
  window->cmdCModify->click();
  window->cboCNTRY->setEditText(QStringLiteral("Ivory Coast"));
  window->cmdCSave->click();
  ASSERT_TRUE(other);
  other->wait();
  EXPECT_TRUE(committedWhileItWaited) << "the rename never waited for the file";
  EXPECT_EQ(sink.Titled().size(), 1) << sink.Titled().join(u'\n').toStdString();
  EXPECT_EQ(Countries()[2], QStringLiteral("Ivory Coast|+00.00"));
  EXPECT_EQ(db_->FirstValue(QStringLiteral("SELECT COUNT(*) FROM City WHERE Country = 'Ivory Coast'")), QVariant(2));
}

TEST_F(OptionsTest, StoredCoordinatesReadAsDegreesAndMinutes) {
  EXPECT_EQ(EntryRules::CoordinateText(QStringLiteral("945")), QStringLiteral("009:45"));
  EXPECT_EQ(EntryRules::CoordinateText(QStringLiteral("18000")), QStringLiteral("180:00"));
  EXPECT_EQ(EntryRules::CoordinateText(QString()), QStringLiteral("000:00"));
  EXPECT_EQ(EntryRules::StoredCoordinate(QStringLiteral("090:00")), QStringLiteral("09000"));
  EXPECT_EQ(EntryRules::StoredCoordinate(QStringLiteral("0_0:00")), std::nullopt);
}

}  // namespace
