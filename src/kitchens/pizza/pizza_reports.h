/*
 * Gives the pizza lesson's steps their fixed analytics ids, running from 25 to 49 without a gap
 * and then 56. The ids follow the lesson through three pizzas, with a drag step reported once when
 * it starts and once when it is done.
 */
#pragma once
// The pizza street's lesson reports: its block of report ids, in the gaps
// the shared list (analytics/analytics_event_name.h) leaves for them.

#include "analytics/analytics_event_name.h"

namespace kalvette::PizzaReport {

// Being inline constexpr, these can be included from several source files without clashing at link
// time.
inline constexpr AnalyticsEventName ftue_l2_taponpizzabase_done{25};
inline constexpr AnalyticsEventName ftue_l2_put_some_cheese_done{26};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven_dragStart{27};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven_done{28};
inline constexpr AnalyticsEventName ftue_l2_pizza_baking_done{29};
inline constexpr AnalyticsEventName ftue_l2_pizza_serve_to_customer_dragStart{30};
inline constexpr AnalyticsEventName ftue_l2_pizza_serve_to_customer_done{31};
inline constexpr AnalyticsEventName ftue_l2_collect_tip_done{32};
inline constexpr AnalyticsEventName ftue_l2_start_making_chicken_wings_done{33};
inline constexpr AnalyticsEventName ftue_l2_tap_on_pizzaBase2_done{34};
inline constexpr AnalyticsEventName ftue_l2_put_some_cheese2_done{35};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven2_dragStart{36};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven2_done{37};
inline constexpr AnalyticsEventName ftue_l2_pizza_baking2_done{38};
inline constexpr AnalyticsEventName ftue_l2_pizza2_drag_to_empty_slot_dragStart{39};
inline constexpr AnalyticsEventName ftue_l2_pizza2_drag_to_empty_slot_done{40};
inline constexpr AnalyticsEventName ftue_l2_pizza2_serve_to_customer_dragStart{41};
inline constexpr AnalyticsEventName ftue_l2_pizza2_serve_to_customer_done{42};
inline constexpr AnalyticsEventName ftue_l2_tap_on_pizzaBase3_done{43};
inline constexpr AnalyticsEventName ftue_l2_put_some_cheese3_done{44};
inline constexpr AnalyticsEventName ftue_l2_add_some_tomato_sauce_done{45};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven3_dragStart{46};
inline constexpr AnalyticsEventName ftue_l2_put_it_in_the_oven3_done{47};
inline constexpr AnalyticsEventName ftue_l2_pizza_baking3_done{48};
// The third pizza reports only the finished serving; the first two also report the start of that
// drag, as 30 and 41.
inline constexpr AnalyticsEventName ftue_l2_pizzaservetocustomer3_done{49};
// The number jumps from 49 to 56. The ids 50 to 55 are not defined here, so check the shared list
// before using one.
inline constexpr AnalyticsEventName ftue_l2_nonLinear_pizzaBurned{56};

}  // namespace kalvette::PizzaReport
