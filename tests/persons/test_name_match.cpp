// SPDX-License-Identifier: GPL-3.0-or-later
// The loose key of whole names of places, and the names people write for countries.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "persons/NameMatch.h"
#include "persons/NameRule.h"

namespace {

// Names written as people type them against the spelling of the atlas or of the place's
// people: one name by the loose key, or not (a beginning stays a beginning).
TEST(NameMatchTest, TheLooseKeyTakesNamesAsPeopleTypeThem) {
  struct Case {
    const char16_t* typed;
    const char16_t* listed;
    bool same;
  };
  const Case cases[] = {
      // Hyphen, blank, apostrophe of any kind and full stop part words, then count for nothing.
      {u"Port au Prince", u"Port-au-Prince", true},
      {u"Portauprince", u"Port-au-Prince", true},
      {u"Xian", u"Xi'an", true},
      {u"Xian", u"Xi\u2019an", true},
      {u"Alma Ata", u"Alma-Ata", true},
      {u"Saint Johns", u"Saint John's", true},
      {u"Nukualofa", u"Nuku\u02BBalofa", true},
      {u"Bobo Dioulasso", u"Bobo-Dioulasso", true},
      // A letter with marks, and its plain letter; but written as two letters it is another
      // name (the data gives those of each place), so that these stay themselves.
      {u"K\u00F6ln", u"Koln", true},
      {u"Koeln", u"Koln", false},
      {u"Ueki", u"Uki", false},
      {u"Waeng", u"Wang", false},
      {u"Haan", u"Han", false},
      {u"Caen", u"Can", false},
      {u"Neuendorf", u"Neundorf", false},
      {u"Aarhus", u"Arhus", false},
      // Saint, Sainte, Sankt and Sint; Mount; Fort; the Spanish and Portuguese abbreviations.
      {u"St Petersburg", u"Saint Petersburg", true},
      {u"St. Gallen", u"Sankt Gallen", true},
      {u"Ste-Foy", u"Sainte Foy", true},
      {u"St-Niklaas", u"Sint-Niklaas", true},
      {u"Mt Abu", u"Mount Abu", true},
      {u"Ft. Worth", u"Fort Worth", true},
      {u"Cd. Juarez", u"Ciudad Juarez", true},
      {u"Sta. Cruz", u"Santa Cruz", true},
      {u"Sto. Domingo", u"Santo Domingo", true},
      {u"Pto. Vallarta", u"Puerto Vallarta", true},
      {u"Gral. Escobedo", u"General Escobedo", true},
      // Not one name: a name only begun, another word, another name.
      {u"Bue", u"Bu", false},
      {u"Pari", u"Paris", false},
      {u"San Ana", u"Saint Ana", false},
      {u"Mountain View", u"Mt View", false},
      {u"Stanley", u"Santaley", false},
  };
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    const QString listed = QString::fromUtf16(c.listed);
    EXPECT_EQ(NameMatch::Loose(typed) == NameMatch::Loose(listed), c.same)
        << typed.toStdString() << " / " << listed.toStdString() << ": " << NameMatch::Loose(typed).toStdString()
        << " / " << NameMatch::Loose(listed).toStdString();
  }
  EXPECT_TRUE(NameMatch::Loose(QStringLiteral(" - ' . ")).isEmpty());
}

// A beginning is compared without blanks, hyphens, apostrophes and full stops; a name with
// short words of records is the name whose words they stand for, word by word.
TEST(NameMatchTest, BeginningsAndShortWordsAsPeopleWriteThem) {
  struct Begun {
    const char16_t* typed;
    const char16_t* listed;
    bool begins;
  };
  for (const Begun& c : {Begun{u"St Peter", u"St. Petersburg", true}, Begun{u"St. Peter", u"St. Petersburg", true},
                         Begun{u"Al K", u"Al-Kut", true}, Begun{u"Al-K", u"Al Kut", true},
                         Begun{u"Xia", u"Xi'an", true}, Begun{u"Bue", u"Buenos Aires", true},
                         Begun{u"Saint Pe", u"St. Petersburg", false}, Begun{u"Al Kuta", u"Al-Kut", false}}) {
    const QString listed = NameRule::PlaceFolded(QString::fromUtf16(c.listed));
    const QString typed = NameMatch::Unpunctuated(NameRule::PlaceFolded(QString::fromUtf16(c.typed)));
    EXPECT_EQ(NameMatch::UnpunctuatedBegins(listed, typed), c.begins) << listed.toStdString() << " / " << typed.toStdString();
  }
  struct Cut {
    const char16_t* typed;
    const char16_t* listed;
    bool same;
  };
  for (const Cut& c : {Cut{u"S. Paulo", u"Sao Paulo", true}, Cut{u"S. Paulo", u"Santo Paulo", true},
                       Cut{u"Gorzow Wlkp.", u"Gorzów Wielkopolski", true}, Cut{u"D.G. Khan", u"Dera Ghazi Khan", true},
                       Cut{u"D. G. Khan", u"Dera Ghazi Khan", true}, Cut{u"S. Jose dos Campos", u"Sao Jose dos Campos", true},
                       // The letters in their order, from the word's first; as many words.
                       Cut{u"P. Paulo", u"Sao Paulo", false}, Cut{u"Gorzow Wlkp.", u"Gorzow Wielki", false},
                       Cut{u"D.G. Khan", u"Dera Ghazi", false}, Cut{u"S. Paulo", u"Sao Paulo Novo", false},
                       // A word of the loose key's groups is read by the loose key alone.
                       Cut{u"St. Louis", u"South Louis", false}}) {
    const QString typed = QString::fromUtf16(c.typed);
    const std::vector<NameMatch::TypedWord> words = NameMatch::CutWords(typed);
    EXPECT_EQ(!words.empty() && NameMatch::CutWordsAre(NameRule::PlaceFolded(QString::fromUtf16(c.listed)), words), c.same)
        << typed.toStdString() << " / " << QString::fromUtf16(c.listed).toStdString();
  }
  EXPECT_TRUE(NameMatch::CutWords(QStringLiteral("Sao Paulo")).empty());
  EXPECT_EQ(NameMatch::LetterCount(QStringLiteral("S.o.l")), 3);
  EXPECT_EQ(NameMatch::LetterCount(QStringLiteral("Lwow")), 4);
}

// A code or a name of another script is no other name of a place.
TEST(NameMatchTest, CodesAndOtherScriptsAreNoOtherNames) {
  EXPECT_TRUE(NameMatch::MayBeOtherName(QStringLiteral("Danzig")));
  EXPECT_TRUE(NameMatch::MayBeOtherName(QString::fromUtf16(u"Kh\u00E2rkov")));
  EXPECT_FALSE(NameMatch::MayBeOtherName(QStringLiteral("NYC")));
  EXPECT_FALSE(NameMatch::MayBeOtherName(QStringLiteral("Paris 01")));
  EXPECT_FALSE(NameMatch::MayBeOtherName(QString::fromUtf16(u"\u041C\u043E\u0441\u043A\u0432\u0430")));
  EXPECT_FALSE(NameMatch::MayBeOtherName(QStringLiteral("  ")));
}

// Each kind of a country's name stands for its country whole; a former country now several
// stands for none of them, and names them all.
TEST(NameMatchTest, CountriesByTheNamesPeopleWrite) {
  EXPECT_EQ(NameMatch::CountriesWrittenAs(QStringLiteral("uk")), QStringList{"United Kingdom"});
  EXPECT_EQ(NameMatch::CountriesWrittenAs(QStringLiteral("Deutschland")), QStringList{"Germany"});
  EXPECT_EQ(NameMatch::CountriesWrittenAs(QStringLiteral("Siam")), QStringList{"Thailand"});
  EXPECT_TRUE(NameMatch::CountriesWrittenAs(QStringLiteral("CH")).isEmpty()) << "no ISO code";
  EXPECT_TRUE(NameMatch::CountriesWrittenAs(QStringLiteral("Deutsch")).isEmpty());
  const QStringList now = NameMatch::Successors(QStringLiteral("yugoslavia"));
  EXPECT_TRUE(now.contains(QStringLiteral("Serbia")) && now.contains(QStringLiteral("Croatia"))) << now.join(u',').toStdString();
  EXPECT_TRUE(NameMatch::Successors(QStringLiteral("Siam")).isEmpty());
  // Only names of kind `name` are found by a beginning.
  const std::vector<QString>& begun = NameMatch::WrittenCountryNames().begun;
  EXPECT_TRUE(std::binary_search(begun.begin(), begun.end(), QStringLiteral("great britain")));
  for (const char* whole : {"uk", "deutschland", "siam", "yugoslavia"}) {
    EXPECT_FALSE(std::binary_search(begun.begin(), begun.end(), QString::fromLatin1(whole))) << whole;
  }
}

// A country's name with "The" before it, written with loose words, or its words in another
// order, is one name; a code stays none.
TEST(NameMatchTest, ACountrysNameIsOneWrittenAnyOfTheseWays) {
  struct Case {
    const char* typed;
    const char* listed;
    bool same;
  };
  for (const Case& c : {Case{"The Gambia", "Gambia", true}, Case{"Korea, South", "South Korea", true},
                        Case{"Saint Lucia", "St. Lucia", true}, Case{"Congo, Republic of the", "Republic of the Congo", true},
                        Case{"Bosnia-Herzegovina", "Bosnia and Herzegovina", false},
                        Case{"North Korea", "South Korea", false}, Case{"Niger", "Nigeria", false},
                        // Short words of records, and "&".
                        Case{"Czech Rep.", "Czech Republic", true}, Case{"S. Korea", "South Korea", true},
                        Case{"N. Korea", "South Korea", false}, Case{"Korea, N.", "North Korea", true},
                        Case{"Dem. Rep. Congo", "Democratic Republic of the Congo", false},
                        Case{"Congo, Dem. Rep. of the", "Democratic Republic of the Congo", true},
                        Case{"Bosnia & Herzegovina", "Bosnia and Herzegovina", true},
                        Case{"Trinidad&Tobago", "Trinidad and Tobago", true}}) {
    EXPECT_EQ(NameMatch::CountryKey(QString::fromUtf8(c.typed)) == NameMatch::CountryKey(QString::fromUtf8(c.listed)), c.same)
        << c.typed << " / " << c.listed;
  }
  EXPECT_EQ(NameMatch::CountriesWrittenAs(QStringLiteral("Germany, Federal Republic of")).value(0), QStringLiteral("Germany"));
  EXPECT_TRUE(NameMatch::CountriesWrittenAs(QStringLiteral("D.E.")).isEmpty());
}

// Every name of the file, typed as it stands there or in capitals, stands for its country.
TEST(NameMatchTest, EveryCountryNameOfTheFileIsFoundAsTyped) {
  QFile file(QStringLiteral(":/atlas/country-names.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  int missed = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList columns = lines[i].split(u'\t');
    if (columns.size() != 3) continue;
    for (const QString& typed : {columns[0], columns[0].toUpper()}) {
      if (!NameMatch::CountriesWrittenAs(typed).contains(columns[1]) && ++missed <= 5) {
        ADD_FAILURE() << typed.toStdString() << " is not " << columns[1].toStdString();
      }
    }
  }
  EXPECT_EQ(missed, 0);
}

}  // namespace
