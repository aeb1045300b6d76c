// The pictures of a drawing reached from a program's menu: the keys, the
// texts of its graphics screen and hashes of its pixels (see menu_drawing.h
// and drawing_keys.h, which this gathers).
#pragma once
#include "menu_drawing.h"
