#pragma once

#include "chart/chart_drawing.h"

#include <QString>

class DateOrder;

/// The text each date box opens with: the locale's order and separators in the letters of the
/// user's language, "mm/dd/yy" in en_US, "dd.mm.yy" in de_DE.
QString dateHint(const DateOrder& order);

/// What is wrong with a box and what is expected instead, in words; empty for no problem.
QString problemText(BoxProblem problem, const DateOrder& order);
