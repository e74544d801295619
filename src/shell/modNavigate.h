// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcNavigate)

// The topic lists of the report modes and the showing of a topic's page. They act on the
// main window whose topic navigation is attached (AppState::Navigation) and do nothing while
// none is.
namespace modNavigate {

// After Generate: the report view's menus, the topics of the report mode in the topic combo,
// the navigation strip and the topic tree, and topic 0 chosen.
void StartNavigation();
void AddHoroscopeTopics();
void AddMarriageTopics();
void AddVarshaphalaTopics();
// Appends one topic to the combo, the strip (captioned with the key) and the tree.
void AddTopic(const QString& caption, const QString& key);
// Chooses a topic through the topic combo, whose handler shows it.
void SelectTopic(int index);
// Hides the page shown and shows the page of topic `index` of the report mode, building it
// the first time. Nothing escapes: a page that cannot be built is logged and leaves no page
// shown; an index outside the mode's topics shows nothing.
void ShowTopic(int index);
// The dispatch of one mode: shows the page and captions the main window after the topic
// combo's text. A page that fails to build throws, and the caption stays as it was.
void ShowHoroscopeTopic(int index);
void ShowMarriageTopic(int index);
void ShowVarshaphalaTopic(int index);

}  // namespace modNavigate
