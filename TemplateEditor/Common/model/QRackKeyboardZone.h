#pragma once

#include "model/TrivexKeyboardZone.h"

// A keyboard zone of the Q-Rack: its 10-byte record is the plain Trivex's, unchanged.
class CQRackKeyboardZone : public CTrivexKeyboardZone
{
};
