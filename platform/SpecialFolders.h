#pragma once

#include <QString>

// The folders the program takes from the system. Setting the environment
// variable CUSTOVAR_HOME moves all of them under one root (used by tests and
// by anyone who wants a self-contained installation):
//   $CUSTOVAR_HOME/commondata, /documents, /pictures, /tmp and, when it
//   exists, /program.
namespace SpecialFolders {

QString commonData();   // shared application data (the data folder lives below it)
QString documents();    // the user's documents
QString pictures();     // the user's pictures (the folder need not exist)
QString temp();         // the system temporary folder
QString programFolder();// the folder of the executable (configuration, language packs)

// The root set by CUSTOVAR_HOME, empty when not set.
QString homeOverride();

} // namespace SpecialFolders
