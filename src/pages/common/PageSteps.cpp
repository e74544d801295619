// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PageSteps.h"

Q_LOGGING_CATEGORY(lcReportPages, "vantrel.pages")
