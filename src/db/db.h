// All that the game asks of its database.
#pragma once

#include "db/ajustes.h"
#include "db/banco.h"
#include "db/catalogue/catalogo.h"
#include "db/catalogue/registro.h"
#include "db/conquistas.h"
#include "db/contadores.h"
#include "db/inicio.h"
#include "db/mundos.h"
#include "db/placares.h"
#include "db/progresso.h"
