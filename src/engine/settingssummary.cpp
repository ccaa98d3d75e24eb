/*
 * Builds the HTML summary of an exercise's settings that goes into the run report.
 * BuildSettingsSummary adds a timer item when the timer is on, then the items of the exercise
 * number. Summary reads each control from ControlValues by name, formats it as a checked-item
 * list, spin value, combo text or yes/no check box, and joins the items with "; ".
 */
#include "engine/settingssummary.h"

#include <QStringList>

namespace mirvel {
namespace {

// Builds the summary item by item; every item after the first is preceded by
// "; ".
class Summary final {
 public:
  explicit Summary(const ControlValues& c) : c_(c) {}

  // The separator depends only on text gathered so far, so an empty first item leaves the next one
  // without a leading "; ".
  void Item(const QString& text) {
    if (!text_.isEmpty()) text_ += QStringLiteral("; ");
    text_ += text;
  }

  // Items and checks are paired by index up to the shorter list: items {a, b, c} with checks
  // {true, false, true} give "a, c". Nothing checked gives an empty text.
  QString List(const char* name) const {
    const QStringList items = c_.Items(L(name));
    const QVector<bool> checks = c_.Checks(L(name));
    QStringList checked;
    for (int i = 0; i < items.size() && i < checks.size(); ++i) {
      if (checks.at(i)) checked << items.at(i);
    }
    return checked.join(QStringLiteral(", "));
  }
  // The prefix goes through fromUtf8 because captions hold Slovak letters; control names are plain
  // ASCII and go through fromLatin1.
  QString Spin(const char* prefix, const char* name) const { return U(prefix) + QString::number(c_.Value(L(name))); }
  QString Combo(const char* prefix, const char* name) const { return U(prefix) + c_.Text(L(name)); }
  // The check box's own caption becomes the bold label, followed by ÁNO when checked and NIE
  // otherwise.
  QString Check(const char* name) const {
    return QStringLiteral("<b>") + c_.Text(L(name)) + QStringLiteral(":</b> ") +
           (c_.Checked(L(name)) ? U("ÁNO") : U("NIE"));
  }

  const QString& text() const { return text_; }

  static QString U(const char* s) { return QString::fromUtf8(s); }
  static QString L(const char* s) { return QString::fromLatin1(s); }

 private:
  // A reference, so a Summary must not outlive the ControlValues it was built from.
  const ControlValues& c_;
  QString text_;
};

}  // namespace

QString BuildSettingsSummary(int exam_no, const ControlValues& c) {
  Summary s(c);
  using S = Summary;
  // The timer item, when present, is always the first item, before anything the exercise adds.
  if (c.Checked(QStringLiteral("CHBTimer")))
    s.Item(S::U("<b>časovač:</b> ") + QString::number(c.Value(QStringLiteral("SETaskTime"))) + S::U(" sek"));
  switch (exam_no) {
    case 1:
      s.Item(s.Spin("<b>počet písmen:</b> ", "SECount1"));
      s.Item(S::U("<b>dopĺňanie:</b> ") + s.List("CHLB1"));
      break;
    case 2:
      s.Item(s.Combo("<b>počet písmen:</b> ", "CBCount2"));
      s.Item(S::U("<b>typ slov:</b> ") + s.List("CHLB2"));
      break;
    case 3:
      s.Item(s.Spin("<b>počet riadkov:</b> ", "SERow2"));
      s.Item(s.Spin("<b>počet stĺpcov:</b> ", "SEColumn2"));
      s.Item(s.Spin("<b>počet písmen v slove:</b> ", "SEMaxLength2"));
      break;
    case 4:
      s.Item(S::U("<b>typ slov:</b> ") + s.List("CHLB4"));
      break;
    case 5:
      // The speech combo is joined into the same item after a space rather than becoming a
      // separate "; " item.
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBType5") + s.Combo(" ", "CBSpeech5"));
      s.Item(s.Check("CHBChangePos5"));
      break;
    case 6:
      // Exercise 6 puts type, both check lists, the bare CBSpeech6 text and the exception combo
      // into one item; CBSpeech6 is read directly and so gets no prefix.
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBType6") + S::U(" s ") + s.List("CHLB6dtn") + S::U(" ") +
             s.List("CHLB6pos") + S::U(" a ") + c.Text(QStringLiteral("CBSpeech6")) + s.Combo(" ", "CBException6"));
      break;
    case 7:
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBType7") + s.Combo(" ", "CBSpeech7"));
      s.Item(s.Check("CHBIIYY7"));
      break;
    case 8:
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBType8") + s.Combo(" ", "CBSpeech8") + s.Combo(" ", "CBException8"));
      s.Item(s.Check("CHBIIYY8"));
      break;
    case 10:
      // Words or phrases and the four buttons change what the pupil did: the report names them too.
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBType10"));
      s.Item(S::U("<b>vybrané slová po:</b> ") + s.List("CHLBBPM10"));
      s.Item(s.Check("CHBIIYY10"));
      break;
    case 11:
      s.Item(s.Check("CHBChangePos11"));
      break;
    case 12:
      s.Item(s.Combo("<b>typ skúšania:</b>", "CBType12") + S::U(" <b>príd. mená v:</b> ") + s.List("CHLBPM12"));
      s.Item(s.Check("CHBIIYY12"));
      break;
    case 13:
      s.Item(S::U("<b>slovné druhy:</b> ") + s.List("CHLBSD13"));
      break;
    case 14:
      s.Item(S::U("<b>slová:</b> ") + s.List("CHLB14") + s.Combo(" ", "CBSpeech14"));
      break;
    case 15:
      s.Item(s.Combo("<b>typ skúšania:</b> ", "CBSpeech15"));
      break;
    case 16:
      s.Item(S::U("<b>slová:</b> ") + s.List("CHLBSZ16"));
      break;
    case 18:
      s.Item(S::U("<b>slová:</b> ") + s.List("CHLB18") + s.Combo(" ", "CBSpeech18"));
      break;
    // Exercise numbers without a case, including unknown ones, leave the summary with at most the
    // timer item.
    default:  // 9, 17: nothing of their own
      break;
  }
  return s.text();
}

}  // namespace mirvel
