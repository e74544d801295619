// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SettingsStore;

// The per-user settings of the program, typed and with their defaults, over a settings
// store. Sections and keys ignore letter case (the store sees to that). Truth values are
// stored as "True"/"False", numbers as decimal text; a stored text that does not read as the
// type asked for gives the default.
class UserSettings {
 public:
  explicit UserSettings(SettingsStore& store) : store_(store) {}

  static QString SettingsSection() { return QStringLiteral("Settings"); }
  static QString InitSection() { return QStringLiteral("Init"); }

  // Section "Settings".
  bool DoneSetup() const { return ReadBool(SettingsSection(), QStringLiteral("DoneSetup"), false); }
  void SetDoneSetup(bool value) { WriteBool(SettingsSection(), QStringLiteral("DoneSetup"), value); }
  bool BotBar() const { return ReadBool(SettingsSection(), QStringLiteral("BotBar"), true); }
  void SetBotBar(bool value) { WriteBool(SettingsSection(), QStringLiteral("BotBar"), value); }
  bool ToolBar() const { return ReadBool(SettingsSection(), QStringLiteral("ToolBar"), true); }
  void SetToolBar(bool value) { WriteBool(SettingsSection(), QStringLiteral("ToolBar"), value); }
  bool StatusBar() const { return ReadBool(SettingsSection(), QStringLiteral("StatusBar"), true); }
  void SetStatusBar(bool value) { WriteBool(SettingsSection(), QStringLiteral("StatusBar"), value); }
  bool TopicListVis() const { return ReadBool(SettingsSection(), QStringLiteral("TopicListVis"), false); }
  void SetTopicListVis(bool value) { WriteBool(SettingsSection(), QStringLiteral("TopicListVis"), value); }
  int CalcVarMod() const { return ReadInt(SettingsSection(), QStringLiteral("CalcVarMod"), 1); }
  void SetCalcVarMod(int value) { WriteInt(SettingsSection(), QStringLiteral("CalcVarMod"), value); }
  int CalcMangMod() const { return ReadInt(SettingsSection(), QStringLiteral("CalcMangMod"), 1); }
  void SetCalcMangMod(int value) { WriteInt(SettingsSection(), QStringLiteral("CalcMangMod"), value); }
  int UpagrahaMode() const { return ReadInt(SettingsSection(), QStringLiteral("UpagrahaMode"), 1); }
  void SetUpagrahaMode(int value) { WriteInt(SettingsSection(), QStringLiteral("UpagrahaMode"), value); }
  QString InstPath() const { return ReadText(SettingsSection(), QStringLiteral("InstPath"), QString()); }
  void SetInstPath(const QString& value) { WriteText(SettingsSection(), QStringLiteral("InstPath"), value); }
  QString StartDir() const { return ReadText(SettingsSection(), QStringLiteral("StartDir"), QString()); }
  void SetStartDir(const QString& value) { WriteText(SettingsSection(), QStringLiteral("StartDir"), value); }

  // Section "Init".
  int AyanType() const { return ReadInt(InitSection(), QStringLiteral("AyanType"), 1); }
  void SetAyanType(int value) { WriteInt(InitSection(), QStringLiteral("AyanType"), value); }
  // Degrees of the user's own ayanamsha as the user typed them ("23.51").
  QString CustAyan() const { return ReadText(InitSection(), QStringLiteral("CustAyan"), QStringLiteral("00.00")); }
  void SetCustAyan(const QString& value) { WriteText(InitSection(), QStringLiteral("CustAyan"), value); }
  int RahuKetuMode() const { return ReadInt(InitSection(), QStringLiteral("RahuKetuMode"), 1); }
  void SetRahuKetuMode(int value) { WriteInt(InitSection(), QStringLiteral("RahuKetuMode"), value); }
  int KundStyle() const { return ReadInt(InitSection(), QStringLiteral("KundStyle"), 2); }

  // Typed access to any key, with the same conversions.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  int ReadInt(const QString& section, const QString& key, int fallback) const;
  QString ReadText(const QString& section, const QString& key, const QString& fallback) const;
  void WriteBool(const QString& section, const QString& key, bool value);
  void WriteInt(const QString& section, const QString& key, int value);
  void WriteText(const QString& section, const QString& key, const QString& value);

 private:
  SettingsStore& store_;
};
