// The whole UI kit.
#pragma once

#include "lib/VardelButton.h"
#include "lib/VardelDialog.h"
#include "lib/VardelGroups.h"
#include "lib/VardelPanel.h"
#include "lib/VardelText.h"
#include "lib/VardelTwoColumnText.h"
#include "table.h"  // copyTable, print_r and print_l
