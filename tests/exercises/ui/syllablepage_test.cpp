#include "exercises/ui/syllablepage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "engine/texambox.h"
#include "engine/ui/runfixture.h"
#include "store/resultstore.h"

namespace mirvel {
namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class SyllablesTest : public test::RunFixture {
 protected:
  // Every task of the table gets these syllables and extras (the words keep
  // their recordings).
  void AllTasks(const char* correct, const char* added) {
    form_->store().Exec(form_->store().ZQD(),
                        QStringLiteral("UPDATE exam4 SET correct='%1', added='%2'").arg(U(correct), U(added)));
  }

  QToolButton* Syllable(int k) { return form_->Control<QToolButton>(QStringLiteral("SBS%1").arg(k)); }
  // The usable button with the caption, or a wrong usable one.
  QToolButton* Button(const QString& caption, bool matching = true) {
    for (int k = 1; k <= kSyllableSlots; ++k) {
      QToolButton* b = Syllable(k);
      if (b->isEnabled() && !b->text().isEmpty() && (b->text() == caption) == matching) return b;
    }
    return nullptr;
  }
  QString Answer() { return Get<QLabel>("LZadanie4")->text(); }
  QString Presented() { return form_->Engine()->Run()->GetPresented(); }
  QStringList Word() { return WordSyllables(Presented()); }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void Compose() {
    for (const QString& s : Word()) {
      QToolButton* b = Button(s);
      ASSERT_NE(b, nullptr) << s.toStdString();
      Click(b);
    }
  }
};

TEST_F(SyllablesTest, TestingModeComposesErasesAndJudges) {
  AllTasks("ko/za", "pa/do/le/ma/sa/te");
  Choose(4, 3);
  WatchResultDialog();
  Start();
  EXPECT_EQ(Get<QLabel>("LInfo4")->text(), U("Vyskladaj zo slabík vypočuté slovo"));
  EXPECT_EQ(Presented(), U("ko-za"));
  EXPECT_FALSE(Get<QWidget>("SBOK4")->isEnabled());
  QToolButton* ko = Button(U("ko"));
  QToolButton* za = Button(U("za"));
  Click(ko);
  Click(za);
  EXPECT_EQ(Answer(), U("ko-za"));
  EXPECT_FALSE(za->isEnabled());
  // "Vymazať slabiku" gives back the za button; a second press empties the answer.
  Click(Get<QWidget>("SBEraseS4"));
  EXPECT_EQ(Answer(), U("ko"));
  EXPECT_TRUE(za->isEnabled());
  EXPECT_FALSE(ko->isEnabled());
  EXPECT_TRUE(Get<QWidget>("SBOK4")->isEnabled());
  Click(Get<QWidget>("SBEraseS4"));
  EXPECT_EQ(Answer(), QString());
  EXPECT_FALSE(Get<QWidget>("SBOK4")->isEnabled());
  EXPECT_TRUE(ko->isEnabled());
  // Right; then the right syllables in the wrong order; then a partial word.
  Compose();
  Click(Get<QWidget>("SBOK4"));
  Click(Button(U("za")));
  Click(Button(U("ko")));
  EXPECT_EQ(Answer(), U("za-ko"));
  Click(Get<QWidget>("SBOK4"));
  Click(Button(U("ko")));
  Click(Get<QWidget>("SBErase4"));
  EXPECT_EQ(Answer(), QString());
  Click(Button(U("ko")));
  Click(Get<QWidget>("SBOK4"));
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 1);
  EXPECT_EQ(StoredInt("bad"), 2);
  ASSERT_TRUE(shown_->open);
  const QString report = folder_.File(QStringLiteral("report.html"));
  ASSERT_TRUE(ResultStore(form_->store()).SaveResultReport(QString::number(form_->Engine()->LastStoredId()), report));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QStringLiteral("(ko-za)")), 3);
}

// The syllables as the buttons offer them, and what a teaching run accepts.
TEST_F(SyllablesTest, TeachingModeAcceptsOnlyTheNextSyllable) {
  struct Case {
    const char* correct;
    const char* added;
  };
  const Case cases[] = {
      {"ma/ma", "le/ze/pa/do/sa/te"},  // a syllable twice: two buttons
      {"a/b/c/d/e/f/g/h", "x/y"},      // eight syllables: nothing from added
      {"ko/za", "pa"},                 // too few extras: the rest empty and unusable
      {"a/b/c/d/e/f/g/h/i/j", ""},     // more than eight: the rest on the last button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.correct);
    AllTasks(c.correct, c.added);
    Choose(4, 2);
    Get<QComboBox>("CBEdu")->setCurrentIndex(1);
    Start();
    for (int task = 0; task < 2; ++task) {
      EXPECT_FALSE(Get<QWidget>("SBErase4")->isEnabled());
      EXPECT_FALSE(Get<QWidget>("SBEraseS4")->isEnabled());
      QStringList captions;
      for (int k = 1; k <= kSyllableSlots; ++k) {
        captions << Syllable(k)->text();
        if (Syllable(k)->text().isEmpty()) {
          EXPECT_FALSE(Syllable(k)->isEnabled());
        }
      }
      const QStringList word = Word();
      for (const QString& s : word) EXPECT_GE(captions.count(s), word.count(s)) << s.toStdString();
      for (int i = 0; i < word.size(); ++i) {
        QToolButton* wrong = Button(word.at(i), false);
        if (wrong) {
          Click(wrong);
          EXPECT_FALSE(wrong->isEnabled());
          EXPECT_EQ(wrong->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::red));
        }
        EXPECT_FALSE(Get<QWidget>("SBOK4")->isEnabled());
        QToolButton* right = Button(word.at(i));
        ASSERT_NE(right, nullptr);
        Click(right);
        EXPECT_FALSE(right->isEnabled());
        // After a right syllable the wrong one is black and usable again.
        if (wrong && i + 1 < word.size()) {
          EXPECT_TRUE(wrong->isEnabled());
        }
      }
      EXPECT_EQ(Answer(), Presented());
      EXPECT_TRUE(Get<QWidget>("SBOK4")->isEnabled());
      for (int k = 1; k <= kSyllableSlots; ++k) EXPECT_FALSE(Syllable(k)->isEnabled());
      Click(Get<QWidget>("SBOK4"));
    }
    EXPECT_FALSE(form_->Running());
  }
  EXPECT_EQ(ResultStore(form_->store()).CountResults(), 0);
}

TEST_F(SyllablesTest, PlayedWithTheKeyboardAlone) {
  AllTasks("ko/za", "pa/do/le/ma/sa/te");
  Choose(4, 2);
  WatchResultDialog();
  Start();
  QWidget* window = form_.get();
  // A digit presses the syllable button at its position; Backspace erases it.
  const QString first = Syllable(3)->text();
  QTest::keyClick(window, Qt::Key_3);
  EXPECT_EQ(Answer(), first);
  QTest::keyClick(window, Qt::Key_Backspace);
  EXPECT_EQ(Answer(), QString());
  for (int task = 0; task < 2; ++task) {
    // The arrows reach every syllable; Space presses the one in focus.
    for (const QString& s : Word()) {
      for (int step = 0; step < 10 && qobject_cast<QToolButton*>(QApplication::focusWidget())->text() != s; ++step)
        QTest::keyClick(window, Qt::Key_Right);
      QTest::keyClick(window, Qt::Key_Space);
    }
    EXPECT_EQ(Answer(), U("ko-za"));
    QTest::keyClick(window, Qt::Key_Return);
  }
  EXPECT_FALSE(form_->Running());
  EXPECT_EQ(StoredInt("good"), 2);
}

TEST_F(SyllablesTest, ThePageFitsTheSmallestWindowWithNamedControls) {
  AllTasks("abeceda/bebeceda/cebeceda/debeceda/ebeceda/febeceda/gebeceda/hebeceda", "");
  form_->resize(1024, 768);
  Choose(4, 2);
  Start();
  QApplication::processEvents();
  QWidget* sheet = Get<QWidget>("PBack4");
  const QRect area(QPoint(0, 0), sheet->size());
  QStringList names = {"LInfo4", "LZadanie4", "SBOK4", "SBPlay4", "SBEraseS4", "SBErase4"};
  for (int k = 1; k <= kSyllableSlots; ++k) names << QStringLiteral("SBS%1").arg(k);
  for (const QString& name : names) {
    QWidget* w = Get<QWidget>(name.toLatin1());
    const QRect on_sheet(w->mapTo(sheet, QPoint(0, 0)), w->size());
    EXPECT_TRUE(w->isVisible()) << name.toStdString();
    EXPECT_TRUE(area.contains(on_sheet)) << name.toStdString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name.toStdString();
  }
  // A word of long syllables: the answer gets smaller, never wider than its line.
  Compose();
  auto* answer = Get<QLabel>("LZadanie4");
  EXPECT_EQ(Answer(), Presented());
  EXPECT_LE(QFontMetrics(answer->font()).horizontalAdvance(Answer()), answer->width());
  for (int k = 1; k <= kSyllableSlots; ++k) {
    QToolButton* b = Syllable(k);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace mirvel
