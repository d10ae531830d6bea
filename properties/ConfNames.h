#pragma once

#include <QString>
#include <optional>

// The name of a configurator position for a configurator kind ("A", "PL",
// "SPE", "AUX", "M", "G"; letter case counts): "Conf_3", "Conf_AMB",
// "nessuno" ... A kind or position without a name gives no value; with strip
// every "Conf_" is taken out of the name and a missing name gives the empty
// text.
std::optional<QString> ConfIndexToName(int position, const QString& kind, bool strip = false);
