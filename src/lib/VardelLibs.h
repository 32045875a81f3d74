// The whole UI kit.
#pragma once

#include "lib/VardelText.h"
#include "lib/VardelTwoColumnText.h"
