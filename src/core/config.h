#pragma once
// The settings of KORVANT.CFG, each under its key, with its built-in default. Directory
// settings get their trailing backslash at load.

#include <cstdint>
#include <string>

struct Config {
  // File names (at most 12 characters).
  std::string SNAME = "KORVANT.DAT";
  std::string SLIST = "TIPPER.ASC";
  std::string SNEU = "TIPPER.NEU";
  std::string STEAM = "TEAMS.DAT";
  std::string SGAME = "TIPPLAN.DAT";
  std::string STIPS = "DB_TIPS.ASC";
  std::string SSTAT = "DB_STAT.ASC";
  std::string SLOGF = "LOGFILE.TXT";
  std::string SPLAN = "TIPPLAN.ASC";
  std::string SBLNK = "BLANKOPL.ASC";
  std::string STBLN = "TEAMS.ASC";
  std::string SABGA = "ABGABE.ASC";
  std::string SDATS = "DATUM.ASC";
  std::string SDNEU = "DATUM.NEU";
  std::string SDATE = "DATUM.DAT";
  std::string SDNE2 = "DATUM2.NEU";
  std::string SDAT2 = "DATUM2.DAT";
  std::string SMULT = "MULTITIP.CFG";
  // The tip file to import (a path of at most 40 characters).
  std::string SFILE = "TIPS.ASC";

  // Numbers (bytes) and switches (true only for 1).
  std::uint8_t STPID = 0;
  std::uint8_t STPKT = 2;
  std::uint8_t SDPKT = 1;
  bool SUNEN = false;
  std::uint8_t SEPKT = 1;
  std::uint8_t SUPKT = 2;
  std::uint8_t SSIEG = 3;
  std::uint8_t SREMI = 1;
  std::uint8_t COLO1 = 7;
  std::uint8_t COLO2 = 0;
  std::uint8_t COLO3 = 0;
  std::uint8_t COLO4 = 7;
  bool SAUSG = true;
  bool SRAHM = true;
  bool SKOMA = false;
  bool SINFO = false;
  // The configured minimum of tipped games minus one: a matchday counts when more games
  // than this were tipped.
  std::int8_t SMINI = 5;

  // Directories (at most 40 characters).
  std::string VTABS = "TABELLEN";
  std::string VHIGH = "HISCORE";
  std::string VTIPS = "TIPS";
  std::string VSTAG = "SPIELTAG";
  std::string VDBSE = "DATABASE";
  std::string VDATA = "SYSTEM";
  std::string VXP;

  // Texts.
  std::string SBETR = "KORVANT fuer Spieltag {SPIELTAG} von {VORNAME} {NACHNAME}";
  std::string LAKA = "Tippleitung@2:2449/413.7";
  std::string LIGA = "01";
  std::string LNAME = "1. Bundesliga";
  std::string SJAHR = "1998.99";
  std::string START = "DKR-TIP:START";

  bool operator==(const Config&) const = default;
};
