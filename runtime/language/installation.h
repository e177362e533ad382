#pragma once
// Where the suite's own files are. They are found from the running program's place, so that the
// build tree and an installed copy both work, wherever they are moved.
#include <QString>

namespace rt {

// What drive C: holds as the suite is shipped.
QString dataFolder();
// The program of a partner ("worksheet", "paint").
QString partnerProgram(const QString& name);

} // namespace rt
