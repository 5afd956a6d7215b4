#pragma once
// Everything of Global at once: for the few callers (the save document, the
// support tools, the key catalogue) that touch values of every topic. Others
// include only the topic headers they use, so that adding a value rebuilds
// little.

#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/quest_data.h"
#include "state/records.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/save_list.h"
#include "state/scramble.h"
#include "state/session_resets.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_settings.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"
#include "state/stored_upgrades.h"
