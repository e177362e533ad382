#pragma once
// Every text of the project is written u"..."_s.
#include <QString>

using namespace Qt::StringLiterals;
