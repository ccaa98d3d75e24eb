#include "store/resultspager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "store/resultsquery.h"
#include "store/sqltemplate.h"
#include "store/store.h"

namespace mirvel {
namespace {

constexpr char kTallyCounts[] =
    "SELECT id_user, SUM(runs) FROM results_tally %s GROUP BY id_user HAVING SUM(runs) <> 0";
// Without the tally (a file the upgrade could not reach), the runs themselves.
constexpr char kTableCounts[] = "SELECT id_user_fk, COUNT(*) FROM results %s GROUP BY id_user_fk";
constexpr char kUsersByName[] = "SELECT id_user FROM mvusers ORDER BY name %s, id_user";

// Up to this many rows of a period the database sorts itself after finding
// them through the date index; more are walked in the order's index.
constexpr int kSortedPeriodRows = 20000;

// The field of the grid's select list that each order of CBSort sorts by, and the run's id.
constexpr std::array<int, 9> kKeyFields = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kIdField = 10;
constexpr size_t kMaxAnchors = 400;

QString And(const QString& filter, const QString& condition) {
  return filter.isEmpty() ? QStringLiteral("WHERE ") + condition : filter + QStringLiteral(" AND ") + condition;
}

}  // namespace

ResultsPager::ResultsPager(Store& store, ResultsView view) : store_(store), view_(std::move(view)) {}

void ResultsPager::Count() {
  segments_.clear();
  total_ = 0;
  const QString filter = ResultsFilter(view_.period, view_.finished_only, view_.today);
  const QString sql =
      store_.HasRunTally()
          ? FormatSql(kTallyCounts, {ResultsTallyFilter(view_.period, view_.finished_only, view_.today)})
          : FormatSql(kTableCounts, {filter});
  std::map<int, int> per_user;
  QSqlQuery& q = store_.Select(store_.ZQS(), sql);
  while (q.next()) {
    const int rows = q.value(1).toInt();
    if (rows > 0) per_user[q.value(0).toInt()] = rows;
  }
  for (const auto& [user, rows] : per_user) total_ += rows;
  if (total_ == 0) return;
  if (ResultsOrderColumn(view_.sort) != QLatin1String("name")) {
    segments_.push_back({filter, total_, {}, -1});
    return;
  }
  // By name: the users in the database's order of their names; runs of users
  // that no longer exist have no name, which sorts first ascending, last descending.
  std::vector<Segment> named;
  QSqlQuery& users = store_.Select(store_.ZQS(), FormatSql(kUsersByName, {view_.ascending ? "ASC" : "DESC"}));
  while (users.next()) {
    const auto it = per_user.find(users.value(0).toInt());
    if (it == per_user.end()) continue;
    named.push_back({And(filter, QStringLiteral("r.id_user_fk=%1").arg(it->first)), it->second, {}, -1});
    per_user.erase(it);
  }
  std::vector<Segment> nameless;
  for (const auto& [user, rows] : per_user)
    nameless.push_back({And(filter, QStringLiteral("r.id_user_fk=%1").arg(user)), rows, {}, -1});
  if (!view_.ascending) std::reverse(nameless.begin(), nameless.end());
  segments_ = view_.ascending ? nameless : named;
  const std::vector<Segment>& rest = view_.ascending ? named : nameless;
  segments_.insert(segments_.end(), rest.begin(), rest.end());
}

std::vector<ResultRow> ResultsPager::Fetch(int first, int count) {
  std::vector<ResultRow> rows;
  int start = 0;  // of the segment in the view
  for (size_t i = 0; i < segments_.size(); ++i) {
    const int from = std::max(first, start);
    const int to = std::min(first + count, start + segments_[i].rows);
    if (from < to) {
      std::vector<ResultRow> part = FetchSegment(i, from - start, to - from);
      const bool short_read = static_cast<int>(part.size()) < to - from;
      rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
      if (short_read) break;  // runs vanished: what follows would stand in the wrong places
    }
    start += segments_[i].rows;
    if (start >= first + count) break;
  }
  return rows;
}

std::vector<ResultRow> ResultsPager::FetchSegment(size_t index, int first, int count) {
  Segment& segment = segments_[index];
  const QString column = ResultsOrderColumn(view_.sort);
  const bool by_user = column == QLatin1String("name");
  // A period's few rows: sorted after the date index found them (an expression
  // in the order keeps the database from walking the order's index instead).
  const bool sort_found = view_.period != 0 && segment.rows <= kSortedPeriodRows;

  // Where the index walk starts: at the segment's start, at its end (read
  // backwards), or next to a row read before (its key bounds the walk), so a
  // walk is never longer than the distance to the nearest known row.
  enum class From { kStart, kEnd, kAfterAnchor, kBeforeAnchor };
  From from = From::kStart;
  int walk = first;
  if (segment.rows - (first + count) < walk) {
    from = From::kEnd;
    walk = segment.rows - (first + count);
  }
  const Anchor* anchor = nullptr;
  if (!sort_found) {
    auto after = segment.anchors.lower_bound(first);
    if (after != segment.anchors.begin()) {
      const auto before = std::prev(after);
      if (first - before->first - 1 < walk) {
        from = From::kAfterAnchor;
        walk = first - before->first - 1;
        anchor = &before->second;
      }
    }
    after = segment.anchors.lower_bound(first + count);
    if (after != segment.anchors.end() && after->first - (first + count) < walk) {
      from = From::kBeforeAnchor;
      walk = after->first - (first + count);
      anchor = &after->second;
    }
  }
  // Empty keys sort before every other: a walk towards them from an anchor
  // would pass them by, so it starts at the segment's end instead.
  if (anchor && !by_user && (view_.ascending == (from == From::kBeforeAnchor)) && HasEmptyKeys(segment)) {
    anchor = nullptr;
    const bool nearer_start = first <= segment.rows - (first + count);
    from = nearer_start ? From::kStart : From::kEnd;
    walk = nearer_start ? first : segment.rows - (first + count);
  }
  const bool backwards = from == From::kEnd || from == From::kBeforeAnchor;
  const bool ascending = view_.ascending != backwards;
  const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
  const auto key = [sort_found](const QString& name) {
    const QString field = QStringLiteral("r.") + name;
    return sort_found ? QStringLiteral("COALESCE(%1, %1)").arg(field) : field;
  };
  QString order = by_user ? QString() : key(column) + direction + QStringLiteral(", ");
  order += key(QStringLiteral("id_res")) + direction;
  QString where = segment.where;
  if (anchor) {
    // The rows past the anchor in the walk's direction; the first comparison
    // gives the index its bound.
    const QString more = ascending ? QStringLiteral(">") : QStringLiteral("<");
    where = And(where, by_user ? QStringLiteral("r.id_res %1 ?").arg(more)
                               : QStringLiteral("r.%1 %2= ? AND (r.%1 %2 ? OR r.id_res %2 ?)").arg(column, more));
  }
  static const QByteArray rows_template = QByteArray(kResultsGridSelect) + " %s ORDER BY %s ROWS %d TO %d";
  QSqlQuery& q = store_.ZQS();
  q.clear();
  q.setForwardOnly(true);
  const QString sql = FormatSql(rows_template.constData(), {where, order, walk + 1, walk + count});
  if (!q.prepare(sql)) throw DbError(q.lastError().text() + QStringLiteral("\n\n") + sql);
  if (anchor && !by_user) {
    q.addBindValue(anchor->key);
    q.addBindValue(anchor->key);
  }
  if (anchor) q.addBindValue(anchor->id);
  if (!q.exec()) throw DbError(q.lastError().text() + QStringLiteral("\n\n") + sql);

  const int key_field = kKeyFields.at(static_cast<size_t>(std::clamp(view_.sort, 0, 8)));
  std::vector<ResultRow> rows;
  std::vector<Anchor> keys;
  rows.reserve(static_cast<size_t>(count));
  while (q.next()) {
    rows.push_back(ResultRowFrom(q));
    keys.push_back({q.value(key_field), q.value(kIdField)});
  }
  if (backwards) {
    std::reverse(rows.begin(), rows.end());
    std::reverse(keys.begin(), keys.end());
    // Fewer rows than asked from behind: the ones missing are the first.
    if (static_cast<int>(rows.size()) < count) rows.clear();
  }
  if (static_cast<int>(rows.size()) == count && !sort_found) {
    // The block's ends become anchors; a few hundred are plenty for any scroll bar.
    if (segment.anchors.size() > kMaxAnchors) segment.anchors.clear();
    for (const int i : {0, count - 1}) {
      const Anchor& a = keys[static_cast<size_t>(i)];
      if (by_user || !a.key.isNull()) segment.anchors[first + i] = a;
    }
  }
  return rows;
}

bool ResultsPager::HasEmptyKeys(Segment& segment) {
  if (segment.empty_keys < 0) {
    static const QByteArray probe = QByteArray("SELECT FIRST 1 r.id_res FROM results r %s");
    const QString where = And(segment.where, QStringLiteral("r.%1 IS NULL").arg(ResultsOrderColumn(view_.sort)));
    segment.empty_keys = store_.Select(store_.ZQS(), FormatSql(probe.constData(), {where})).next() ? 1 : 0;
  }
  return segment.empty_keys == 1;
}

}  // namespace mirvel
