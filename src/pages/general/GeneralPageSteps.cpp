// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/GeneralPageSteps.h"

Q_LOGGING_CATEGORY(lcGeneralPages, "vantrel.pages.general")
