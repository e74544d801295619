// SPDX-License-Identifier: GPL-3.0-or-later
// The entry screen and Options as the user's hand meets them, whatever became of the data file:
// no control moves and no window grows when their lines change words, and every command of the
// entry screen is answered at the first press or key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>

#include "entry/frmLogin.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "settings/frmEditLongLat.h"
#include "shell/mdiMother.h"
#include "state/AppState.h"
#include "support/ByHand.h"
#include "support/ComeBack.h"
#include "support/HeldFile.h"
#include "support/ProgramWindow.h"

namespace {

// Where each control the user sees stands in `window`, with its size, and the window's size:
// what a hand aims at.
QStringList Places(const QWidget* window) {
  QStringList places{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window)) continue;
    const QPoint at = control->mapTo(window, QPoint());
    places << QStringLiteral("%1 %2 %3,%4 %5x%6")
                  .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
                  .arg(at.x())
                  .arg(at.y())
                  .arg(control->width())
                  .arg(control->height());
  }
  return places;
}

// The entry screen as it stands in the main window.
QStringList EntryPlaces(ProgramWindow& program) {
  QCoreApplication::processEvents();
  const QPoint at = program.login->mapTo(program.main.get(), QPoint());
  return QStringList{QStringLiteral("in main window %1,%2").arg(at.x()).arg(at.y())} + Places(program.login);
}

QStringList OptionsPlaces(frmEditLongLat& options) {
  QCoreApplication::processEvents();
  return Places(&options);
}

// The keys of a hand that changes nothing: a letter typed at the end of the box and taken back.
void TypeAndTakeBack(QComboBox* box) {
  box->setFocus(Qt::MouseFocusReason);
  box->lineEdit()->end(false);
  QTest::keyClick(box, Qt::Key_X);
  QTest::keyClick(box, Qt::Key_Backspace);
}

QWidget* ToolButton(frmLogin& w, const char* key) {
  for (QAction* action : w.tbTools->actions()) {
    if (action->objectName() == QLatin1String(key)) return w.tbTools->widgetForAction(action);
  }
  return nullptr;
}

// A program over its own copy of the data files, with a man and a woman stored, both born at
// Delhi, and the main window in front.
std::unique_ptr<ProgramWindow> Program() {
  auto program = std::make_unique<ProgramWindow>();
  program->folder.Copy(QStringLiteral("EPHE/COMMON/ExpTemp.ZVP"));
  for (const auto& [name, sex] : {std::pair{"Qwertyman", 1}, std::pair{"Qwertina", 2}}) {
    program->state.MainDatabase()->Execute(
        QStringLiteral("INSERT INTO Person (Name, Sex, Day, Month, Year, Hour, Minutes, seconds, AMPM, City, Country, "
                       "LatDeg, LatMT, TextNS, LongDeg, LongMT, TextEW, GMTDIFF) VALUES (?, ?, 1, 2, 1990, 7, 30, 30, "
                       "1, 'Delhi', 'India', 28, 38, 'N', 77, 12, 'E', '+05.30')"),
        {QString::fromLatin1(name), sex});
  }
  program->login->FillPersonLists();
  program->login->SetClock([] { return QDateTime(QDate(2024, 5, 1), QTime(10, 30)); });
  program->main->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(program->main.get()));
  return program;
}

// What becomes of the main database under the program, from the moment it happens: another
// program holds it (for as long as the holder lives), written over, or moved aside and replaced.
struct Befall {
  const char* name;
  std::function<std::unique_ptr<HeldFile>(const QString& path)> happen;
};
const Befall kHeld{"held", [](const QString& path) { return std::make_unique<HeldFile>(path); }};
const Befall kDamaged{"damaged", [](const QString& path) {
                        EXPECT_TRUE(WriteOver(path));
                        return std::unique_ptr<HeldFile>();
                      }};
const Befall kReplaced{"replaced", [](const QString& path) {
                         EXPECT_TRUE(ReplaceAside(path));
                         return std::unique_ptr<HeldFile>();
                       }};

// Whatever the hint line and Options' line beside Close say (another program holding the file,
// the file damaged or replaced, the longest words: a look-up of a name of the longest length
// left for the user), every control of the entry screen stands where it stood in each mode, and
// Options keeps its size with every control in its place. The words are read whole, the longest
// too, whichever face the windows draw with: none is left to a tooltip.
TEST(SteadyScreen, NoControlMovesWhenTheLinesChangeWords) {
  struct Case {
    const Befall* befall;
    // After the file befell: what makes the lines speak.
    std::function<void(ProgramWindow&, frmEditLongLat&)> speak;
    const char* words;
  };
  const QString longest = QString(QStringLiteral("Qwertyman Longname ")).repeated(6).left(100);
  const QList<Case> cases = {
      {&kHeld,
       [](ProgramWindow& p, frmEditLongLat& options) {
         TypeAndTakeBack(p.login->cmbPerson);
         TypeAndTakeBack(options.cmbCityList);
       },
       "the file's"},
      {&kDamaged,
       [](ProgramWindow& p, frmEditLongLat& options) {
         TypeAndTakeBack(p.login->cmbPerson);
         TypeAndTakeBack(options.cmbCityList);
       },
       "the file's"},
      {&kReplaced,
       [](ProgramWindow& p, frmEditLongLat& options) {
         TypeAndTakeBack(p.login->cmbPerson);
         p.login->tbTools_ButtonClick(QStringLiteral("Save"));
         TypeAndTakeBack(options.cmbCityList);
         options.cmdDelete->click();
       },
       "the file's"},
      {&kHeld,
       [&longest](ProgramWindow& p, frmEditLongLat& options) {
         // A name typed while the file is held, then a birth date: the look-up is left with the
         // words that say so, quoting the name twice.
         p.login->cmbPerson->setFocus(Qt::MouseFocusReason);
         p.login->cmbPerson->lineEdit()->selectAll();
         QTest::keyClicks(p.login->cmbPerson, longest);
         p.login->txtBDate->setFocus(Qt::MouseFocusReason);
         p.login->txtBDate->selectAll();
         QTest::keyClicks(p.login->txtBDate, QStringLiteral("03041992"));
         ComeBackTo(p.main.get());
         EXPECT_TRUE(QTest::qWaitFor([&p] { return p.login->lblHints->text().contains(QStringLiteral("Name box")); }))
             << p.login->lblHints->text().toStdString();
         // A city picked while the file is held, then a key typed over it: the pick is left with
         // a word, and the hold's words follow it.
         options.cmbCityList->setCurrentIndex(1);
         emit options.cmbCityList->activated(1);
         TypeAndTakeBack(options.cmbCityList);
       },
       "the longest"},
  };
  // Whatever the face: the three the tests know, the widest a fixed-pitch one.
  const QFont face = QApplication::font();
  const auto restore = qScopeGuard([&face] { QApplication::setFont(face); });
  for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(family) + ", " + c.befall->name + ", " + c.words + " words");
      QFont font = face;
      font.setFamilies({QString::fromLatin1(family)});
      QApplication::setFont(font);
      std::unique_ptr<ProgramWindow> program = Program();
      frmLogin& w = *program->login;
      ASSERT_EQ(QFontInfo(w.lblHints->font()).family(), QString::fromLatin1(family));
      QList<QStringList> before;
      for (int mode : {1, 2, 4}) {
        w.SelectMode(mode);
        before << EntryPlaces(*program);
      }
      frmEditLongLat options(program->settings, *program->state.MainAtlas(), program->messages, program->main.get());
      options.show();
      options.EditTab->setCurrentIndex(0);
      ASSERT_TRUE(options.ListsLoaded());
      const QStringList optionsBefore = OptionsPlaces(options);
      const QString hint = w.lblHints->text();

      w.SelectMode(1);
      const std::unique_ptr<HeldFile> held = c.befall->happen(program->state.MainDatabase()->Path());
      c.speak(*program, options);

      EXPECT_NE(w.lblHints->text(), hint);
      EXPECT_TRUE(w.lblHints->Whole()) << w.lblHints->text().toStdString();
      EXPECT_TRUE(options.lblHeld->Whole()) << options.lblHeld->text().toStdString();
      EXPECT_EQ(OptionsPlaces(options), optionsBefore) << options.lblHeld->text().toStdString();
      int i = 0;
      for (int mode : {1, 2, 4}) {
        SCOPED_TRACE(mode);
        w.SelectMode(mode);
        EXPECT_EQ(EntryPlaces(*program), before[i++]) << w.lblHints->text().toStdString();
      }
    }
  }
}

// Each command of the entry screen given once by the hand, pressed and released where it stands
// or by its key, from a box just typed into (a letter typed at its end and taken back, so that a
// look-up is kept while another program holds the file, and the command comes upon it): it
// casts, saves or refuses in words at once, with the file held, freed just before, damaged or
// replaced. Freed, each goes through.
TEST(SteadyScreen, EveryCommandIsAnsweredAtTheFirstPress) {
  struct Command {
    const char* name;
    int mode;
    QWidget* (*control)(frmLogin&);
    // Alt and the key of its mnemonic; none: Tab to it and Enter.
    Qt::Key mnemonic;
    // Whether it did its work: the chart cast, the person or place stored, the file written.
    std::function<bool(ProgramWindow&, const QString& name, const QString& file)> done;
    // A save of the file refuses under its own title alone, whatever the file met; none: a
    // command that leaves the file as it is tells what the look-ups met in a box of its own.
    const char* refusal = nullptr;
  };
  const auto cast = [](ProgramWindow& p, const QString&, const QString&) { return !p.login->isVisible(); };
  const QList<Command> commands = {
      {"Generate", 1, [](frmLogin& w) -> QWidget* { return w.cmdGenerate; }, Qt::Key_G, cast},
      {"Generate for the couple", 2, [](frmLogin& w) -> QWidget* { return w.cmdGenerate; }, Qt::Key_G, cast},
      {"Cast for Now", 1, [](frmLogin& w) -> QWidget* { return w.cmdNowCast; }, Qt::Key_unknown, cast},
      {"the place Save", 1, [](frmLogin& w) -> QWidget* { return w.cmdAdHorCity; }, Qt::Key_unknown,
       [](ProgramWindow& p, const QString&, const QString&) {
         return p.login->lblHints->text().contains(QStringLiteral("saved to the places of"));
       },
       "Place Not Saved"},
      {"Save person", 1, [](frmLogin& w) { return ToolButton(w, "Save"); }, Qt::Key_unknown,
       [](ProgramWindow& p, const QString& name, const QString&) {
         try {
           return p.state.MainDatabase()
                      ->FirstValue(QStringLiteral("SELECT count(*) FROM Person WHERE Name = ?"), {name})
                      .value_or(0)
                      .toInt() == 1;
         } catch (const DatabaseError&) {
           return false;
         }
       },
       "Person Not Saved"},
      {"Save to File", 1, [](frmLogin& w) { return ToolButton(w, "SaveFile"); }, Qt::Key_unknown,
       [](ProgramWindow&, const QString&, const QString& file) { return QFile::exists(file); }},
  };
  enum class State { Held, Freed, Damaged, Replaced };
  struct Kind {
    const char* name;
    State state;
  };
  int made = 0;
  for (const Kind& kind : {Kind{"held", State::Held}, Kind{"freed", State::Freed}, Kind{"damaged", State::Damaged},
                           Kind{"replaced", State::Replaced}}) {
    std::unique_ptr<ProgramWindow> program = Program();
    ProgramWindow& p = *program;
    frmLogin& w = *p.login;
    const QString path = p.state.MainDatabase()->Path();
    if (kind.state == State::Damaged) kDamaged.happen(path);
    if (kind.state == State::Replaced) kReplaced.happen(path);
    for (const Command& command : commands) {
      const bool couple = command.mode == 2;
      const QList<QComboBox*> boxes = couple ? QList<QComboBox*>{w.cmbBoyName, w.cmbGalPlace}
                                             : QList<QComboBox*>{w.cmbPerson, w.cmbCity, w.cmbCountry};
      for (QComboBox* box : boxes) {
        for (const bool byKey : {false, true}) {
          SCOPED_TRACE(std::string(command.name) + " " + (byKey ? "by key" : "clicked") + " from " +
                       box->objectName().toStdString() + ", the file " + kind.name);
          // A person of a name and a place of their own, at a place the atlas does not list.
          const QString letters = QString(QChar(u'A' + made / 26)) + QChar(u'a' + made % 26);
          ++made;
          const QString name = QStringLiteral("Zora ") + letters;
          const QString file = p.folder.Path(QStringLiteral("Zora%1.ZVP").arg(letters));
          p.files.answer = file;
          w.SelectMode(command.mode);
          if (couple) {
            p.EnterCouple(QDateTime(QDate(1980, 3, 4), QTime(5, 6)), QDateTime(QDate(1982, 7, 8), QTime(9, 10)));
          } else {
            w.cmbPerson->setEditText(name);
            w.txtBDate->setText(QStringLiteral("12/01/1975"));
            w.txtBTime->setText(QStringLiteral("06.30"));
            w.cmbCity->setFocus(Qt::MouseFocusReason);
            w.cmbCity->setEditText(QString());
            QTest::keyClicks(w.cmbCity, QStringLiteral("Testpur") + letters.toLower());
            for (const auto& [box, text] : {std::pair{w.txtLati, "024:10"}, std::pair{w.TextNS, "N"},
                                            std::pair{w.txtLongi, "081:05"}, std::pair{w.TextEW, "E"}}) {
              box->selectAll();
              box->insert(QString::fromLatin1(text));
            }
          }
          std::unique_ptr<HeldFile> held;
          if (kind.state == State::Held || kind.state == State::Freed) held = kHeld.happen(path);
          TypeAndTakeBack(box);
          if (kind.state == State::Freed) held.reset();
          // A save gives up at once on a held file, as it would after its wait.
          std::unique_ptr<WaitCounter> waits;
          if (held) waits = std::make_unique<WaitCounter>(*p.state.MainDatabase());
          p.messages.shown.clear();
          QWidget* control = command.control(w);
          ASSERT_NE(control, nullptr);
          if (!byKey) {
            ClickByHand(control);
          } else if (command.mnemonic != Qt::Key_unknown) {
            QTest::keyClick(box, command.mnemonic, Qt::AltModifier);
          } else {
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Return);
          }
          // A mnemonic presses its button as a click does, once the button has shown itself down.
          const bool answered =
              QTest::qWaitFor([&] { return !p.messages.shown.isEmpty() || command.done(p, name, file); });
          waits.reset();
          held.reset();
          EXPECT_TRUE(answered) << "unanswered; the hint line says: " << w.lblHints->text().toStdString();
          for (const auto& message : p.messages.shown) {
            EXPECT_FALSE(message.text.trimmed().isEmpty()) << message.title.toStdString();
            if (!command.refusal) continue;
            EXPECT_EQ(message.title, QString::fromLatin1(command.refusal));
            // What the file met, with what became of the save.
            if (kind.state == State::Damaged || kind.state == State::Replaced) {
              EXPECT_TRUE(message.text.contains(QStringLiteral("could not be saved"))) << message.text.toStdString();
            }
          }
          const bool done = command.done(p, name, file);
          if (kind.state == State::Freed) {
            EXPECT_TRUE(done);
            EXPECT_TRUE(p.messages.shown.isEmpty()) << p.messages.Titled().join(u'\n').toStdString();
          }
          if (!w.isVisible()) p.main->mnuEntry_Click();
          ASSERT_TRUE(w.isVisible());
        }
      }
    }
  }
}

}  // namespace
