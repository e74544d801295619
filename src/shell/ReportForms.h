// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class ReportPage;

// The report windows of the running report, by window name ("frmPage1", "frmSodash" ...): each
// is built the first time it is asked for, stays loaded (hidden while another is shown) and
// is discarded when unloaded, so its next use builds it afresh. One of them at most is the
// shown one, the main window's active child. Most are report pages (ReportPage), which the
// print runs walk; the Quick View and the transit view are windows of their own. Besides
// these it keeps the other windows that go when a report ends (the options dialog, the print
// dialog, the tool windows), by name.
class ReportForms {
 public:
  // Builds a window, computed and filled; a failure is thrown.
  using Factory = std::function<QWidget*()>;
  // Takes a new page in as a child of the main window and gives the window that holds it
  // (the page itself when there is no other).
  using Host = std::function<QWidget*(QWidget*)>;

  ReportForms() = default;
  ~ReportForms();
  ReportForms(const ReportForms&) = delete;
  ReportForms& operator=(const ReportForms&) = delete;

  void SetHost(Host host) { host_ = std::move(host); }
  // What builds the window of that name from now on; an empty factory gives back the
  // program's own.
  void SetFactory(const QString& form, Factory factory);

  // The loaded window of that name, built now when it is not loaded. Not shown.
  QWidget* Load(const QString& form);
  // The loaded window, or null.
  QWidget* Find(const QString& form) const;
  QStringList Loaded() const;
  // Discards the window; a window that is not loaded stays unloaded.
  void Unload(const QString& form);
  // Discards every page and closes every window kept by name.
  void UnloadAll();

  // Shows a loaded page on top and makes it the active child; the page shown before it is
  // hidden, so that only one stands in the work area.
  void Show(QWidget* page);
  // Hides the active child, if any; no page is active afterwards.
  void HideShown();
  QWidget* Shown() const;
  // The shown window when it is a report page, else null.
  ReportPage* ShownPage() const;
  bool IsShown(const QWidget* page) const;

  // A window to close with the report: the options dialog, the start-up window, the text
  // tools, the print dialog. A later window of the same name takes its place.
  void AddWindow(const QString& name, QWidget* window);

 private:
  struct Entry {
    QPointer<QWidget> page;
    QPointer<QWidget> window;
  };
  void Discard(Entry& entry);

  Host host_;
  QHash<QString, Factory> factories_;
  QHash<QString, Entry> loaded_;
  QHash<QString, QPointer<QWidget>> windows_;
  QPointer<QWidget> shown_;
};
