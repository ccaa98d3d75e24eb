#include "store/resultspager.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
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
    segments_.push_back({filter, total_});
    return;
  }
  // By name: the users in the database's order of their names; runs of users
  // that no longer exist have no name, which sorts first ascending, last descending.
  std::vector<Segment> named;
  QSqlQuery& users = store_.Select(store_.ZQS(), FormatSql(kUsersByName, {view_.ascending ? "ASC" : "DESC"}));
  while (users.next()) {
    const auto it = per_user.find(users.value(0).toInt());
    if (it == per_user.end()) continue;
    named.push_back({And(filter, QStringLiteral("r.id_user_fk=%1").arg(it->first)), it->second});
    per_user.erase(it);
  }
  std::vector<Segment> nameless;
  for (const auto& [user, rows] : per_user)
    nameless.push_back({And(filter, QStringLiteral("r.id_user_fk=%1").arg(user)), rows});
  if (!view_.ascending) std::reverse(nameless.begin(), nameless.end());
  segments_ = view_.ascending ? nameless : named;
  const std::vector<Segment>& rest = view_.ascending ? named : nameless;
  segments_.insert(segments_.end(), rest.begin(), rest.end());
}

std::vector<ResultRow> ResultsPager::Fetch(int first, int count) {
  std::vector<ResultRow> rows;
  int start = 0;  // of the segment in the view
  for (const Segment& segment : segments_) {
    const int from = std::max(first, start);
    const int to = std::min(first + count, start + segment.rows);
    if (from < to) {
      std::vector<ResultRow> part = FetchSegment(segment, from - start, to - from);
      const bool short_read = static_cast<int>(part.size()) < to - from;
      rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
      if (short_read) break;  // runs vanished: what follows would stand in the wrong places
    }
    start += segment.rows;
    if (start >= first + count) break;
  }
  return rows;
}

std::vector<ResultRow> ResultsPager::FetchSegment(const Segment& segment, int first, int count) {
  // Rows nearer the end are read from the end in the reverse order, so the
  // index walk is never longer than half the segment.
  const bool from_end = first > segment.rows - (first + count);
  const bool ascending = view_.ascending != from_end;
  const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
  const QString column = ResultsOrderColumn(view_.sort);
  const bool by_user = column == QLatin1String("name");
  // A period's few rows: sorted after the date index found them (an expression
  // in the order keeps the database from walking the order's index instead).
  const bool sort_found = view_.period != 0 && segment.rows <= kSortedPeriodRows;
  const auto key = [sort_found](const QString& name) {
    const QString field = QStringLiteral("r.") + name;
    return sort_found ? QStringLiteral("COALESCE(%1, %1)").arg(field) : field;
  };
  QString order = by_user ? QString() : key(column) + direction + QStringLiteral(", ");
  order += key(QStringLiteral("id_res")) + direction;
  const int skip = from_end ? segment.rows - (first + count) : first;
  static const QByteArray rows_template = QByteArray(kResultsGridSelect) + " %s ORDER BY %s ROWS %d TO %d";
  QSqlQuery& q = store_.Select(store_.ZQS(),
                               FormatSql(rows_template.constData(), {segment.where, order, skip + 1, skip + count}));
  std::vector<ResultRow> rows;
  rows.reserve(static_cast<size_t>(count));
  while (q.next()) rows.push_back(ResultRowFrom(q));
  if (from_end) {
    std::reverse(rows.begin(), rows.end());
    // Fewer rows than asked from the end: the ones missing are the first.
    if (static_cast<int>(rows.size()) < count) rows.clear();
  }
  return rows;
}

}  // namespace mirvel
