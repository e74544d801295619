// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The pictures of the main window's toolbar buttons, drawn at run time by key ("Entry",
// "Print", "PDFExport" ...), and the topic tree's "Page"; an unknown key gives an empty icon.
QIcon ToolbarIcon(const QString& key);
