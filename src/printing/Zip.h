// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Zip {

// Packs the one file into a new archive at `archive` (an older one is replaced), deflated at
// the strongest level and stored under its own name. Makes the archive's folder when needed.
// Gives the reason of a failure, or an empty text.
QString ZipOneFile(const QString& archive, const QString& file);

}  // namespace Zip
