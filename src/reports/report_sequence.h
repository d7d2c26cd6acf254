#pragma once
// Several reports written one after another, as "Alle Daten schreiben" does: a report
// that abandons its run stops the rest; one that passed over a file lets the rest run,
// but the whole run then reports no success.

#include <functional>
#include <initializer_list>

#include "console/file_failure.h"

// Abandoned as soon as a report abandons; otherwise Skipped when any report passed over
// a file, Written when all were written.
ReportOutcome WriteReportsInOrder(std::initializer_list<std::function<ReportOutcome()>> reports);
