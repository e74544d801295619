// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReportForms.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "pages/common/ReportPage.h"
#include "pages/common/TextReportPage.h"
#include "shell/TopicPages.h"

ReportForms::~ReportForms() {
  // The main window owns the pages and may be gone already; the pointers know.
  for (Entry& entry : loaded_) Discard(entry);
}

void ReportForms::SetFactory(const QString& form, Factory factory) {
  if (factory) {
    factories_.insert(form, std::move(factory));
  } else {
    factories_.remove(form);
  }
}

QWidget* ReportForms::Load(const QString& form) {
  if (QWidget* page = Find(form)) return page;
  const auto own = factories_.constFind(form);
  QWidget* page = own != factories_.constEnd() ? (*own)() : TopicPages::Build(form);
  if (!page) return nullptr;
  page->setObjectName(form);
  page->hide();
  Entry entry{page, page};
  if (host_) {
    if (QWidget* window = host_(page)) entry.window = window;
  }
  if (entry.window != page) entry.window->hide();
  loaded_.insert(form, entry);
  return page;
}

QWidget* ReportForms::Find(const QString& form) const {
  const auto it = loaded_.constFind(form);
  return it == loaded_.constEnd() ? nullptr : it->page.data();
}

QStringList ReportForms::Loaded() const {
  QStringList names;
  for (auto it = loaded_.constBegin(); it != loaded_.constEnd(); ++it) {
    if (it.value().page) names << it.key();
  }
  names.sort();
  return names;
}

void ReportForms::Discard(Entry& entry) {
  if (shown_ == entry.page) shown_.clear();
  if (entry.window) {
    delete entry.window.data();
  } else if (entry.page) {
    delete entry.page.data();
  }
}

void ReportForms::Unload(const QString& form) {
  auto it = loaded_.find(form);
  if (it == loaded_.end()) return;
  Entry entry = *it;
  loaded_.erase(it);
  Discard(entry);
}

void ReportForms::UnloadAll() {
  const QStringList names = loaded_.keys();
  for (const QString& name : names) Unload(name);
  for (const QPointer<QWidget>& window : std::as_const(windows_)) {
    if (window) window->close();
  }
  windows_.clear();
}

void ReportForms::Show(QWidget* page) {
  if (!page) return;
  for (const Entry& entry : std::as_const(loaded_)) {
    if (entry.page != page) continue;
    if (shown_ != page) HideShown();
    page->show();
    if (entry.window) {
      entry.window->show();
      entry.window->raise();
      if (auto* text = dynamic_cast<TextReportPage*>(page)) text->FitToText();
      if (auto* child = qobject_cast<QMdiSubWindow*>(entry.window.data()); child && child->mdiArea()) {
        QMdiArea* area = child->mdiArea();
        area->setActiveSubWindow(child);
        // Each page opens at its top left, however far the page before it was scrolled.
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
        child->move(0, 0);
        // A text page may have grown to hold its text since it was taken in.
        if (child->size() != page->size()) child->resize(page->size());
      }
    }
    shown_ = page;
    return;
  }
}

void ReportForms::HideShown() {
  if (!shown_) return;
  for (const Entry& entry : std::as_const(loaded_)) {
    if (entry.page == shown_ && entry.window) entry.window->hide();
  }
  shown_.clear();
}

QWidget* ReportForms::Shown() const { return shown_.data(); }

ReportPage* ReportForms::ShownPage() const { return qobject_cast<ReportPage*>(shown_.data()); }

bool ReportForms::IsShown(const QWidget* page) const { return page && shown_ == page; }

void ReportForms::AddWindow(const QString& name, QWidget* window) { windows_.insert(name, window); }
