#pragma once
// The widget kit: every screen is built from these.

#include "shell/widgets/backdrop.h"
#include "shell/widgets/badge.h"
#include "shell/widgets/button.h"
#include "shell/widgets/card.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/popup.h"
#include "shell/widgets/price_tag.h"
#include "shell/widgets/progress_bar.h"
#include "shell/widgets/reading_order.h"
#include "shell/widgets/sprites.h"
#include "shell/widgets/style.h"
#include "shell/widgets/tabs.h"
#include "shell/widgets/toast.h"
