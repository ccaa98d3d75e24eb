#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

namespace mirvel {

// The parts of config.fdb that a file made by an older version may lack: the
// indexes the results page sorts and filters by, and the run tally (a small
// table kept by a trigger on results) that counts runs without reading them.
// db/config.sql creates the same for a new file.

// Names of the tables, indexes and triggers that the current layout adds, in
// upper case as the engine keeps them.
QStringList ConfigSchemaAdditions();

// Adds in place whatever of the additions the open config.fdb lacks, filling a
// new tally from the stored runs; rows of the other tables are never touched.
// A file that has them all gets one look at its catalogue and nothing else.
// Returns false with the engine's reason when a step fails; the steps done
// stay and the rest is tried again at the next start.
bool UpgradeConfigSchema(QSqlQuery& q, QString* reason);

}  // namespace mirvel
