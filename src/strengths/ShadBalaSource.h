// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the table reads of a strength model, so that a page can be handed another one.
// Planets are chart numbers 1 Sun .. 7 Moon.
class ShadBalaSource {
 public:
  virtual ~ShadBalaSource() = default;
  virtual QString GetSubSthanaBala(int option, int planet) = 0;
  virtual QString DinaRatriBala(int planet) = 0;
  virtual double SBSthanaBala(int planet) = 0;
  virtual QString SBDikBala(int planet) = 0;
  virtual QString SBNataUnnataBala(int planet) = 0;
  virtual QString SBPakshaBala(int planet) = 0;
  virtual QString SBTriBhagaBala(int planet) = 0;
  virtual QString VarshaBala(int planet) = 0;
  virtual QString MaasBala(int planet) = 0;
  virtual QString SBVaraBala(int planet) = 0;
  virtual QString SBHoraBala(int planet) = 0;
  virtual QString SBAyanaBala(int planet) = 0;
  virtual QString SBYuddhaBala(int unused, int planet) = 0;
  virtual QString SBKaalaBala(int planet) = 0;
  virtual double SBChestaBala(int planet) = 0;
  virtual double SBNaisargikaBala(int planet) = 0;
  virtual QString SBDrigBala(int planet) = 0;
  virtual QString TotalShadBala(int planet) = 0;
};
