# Each case below is one bad value in one shipped table. The content build's checker and the game
# started on a content folder holding that table must both refuse it, with the same fault: one line
# naming the file, the row and the field. The checker must exit with 1; the game must exit with 1 while
# the tables load, before it has written a profile.
# Arguments: -DGAME=<petal-rush> -DCHECKER=<table_checker> -DRULES=<table_rules.json>
#            -DTABLES=<folder of the table sources> -DCONTENT=<the built content folder> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)

# A case: what it is; the table; the path to the value in the table (members and indexes, split by
# "/"); the value, as JSON; the fault both must print.
set(cases
  "a negative price of a pack" bank_items.json "$value/3/_price/v/_amount" "-10"
  "bank_items.json: row 3 (_id 'Bank04'): [_price.v._amount] an amount must not be negative, not -10"
  "a negative price of a booster" boosters.json "$value/0/_price/v/_amount" "-15"
  "boosters.json: row 0 (_id 'ResetCustomerTimers'): [_price.v._amount] an amount must not be negative, not -15"
  "a negative fake price factor" bank_items.json "$value/0/_fakePriceMult" "-1.5"
  "bank_items.json: row 0 (_id 'Bank01'): [_fakePriceMult] a count must not be negative, not -1.5"
  "a negative count of orders" missions.json "$value/0/OrderSizes/0/OrderSizeCount" "-1"
  "missions.json: row 0 (Id '1001'): [OrderSizes[0].OrderSizeCount] a count must not be negative, not -1"
  "a negative maximum of lives" player_model.json "$value/0/LivesMax" "-2"
  "player_model.json: row 0: [LivesMax] a count must not be negative, not -2"
  "a negative production time" station_groups.json "$value/3/Actions/0/v/_productionTime" "-1"
  "station_groups.json: row 3 (Id 'Buckets'): [Actions[0].v._productionTime] a duration must not be negative, not -1"
  "no time to restore a life" player_model.json "$value/0/LivesRestoreTimeSec" "0"
  "player_model.json: row 0: [LivesRestoreTimeSec] a period must be above 0, not 0"
  "a passive income every 0 seconds" locations.json "$value/0/PassiveIncomePeriodSec" "0"
  "locations.json: row 0 (Id 'Location01'): [PassiveIncomePeriodSec] a period must be above 0, not 0"
  "an empty quest id" quests.json "$value/0/id" "\"\""
  "quests.json: row 0: [id] an id must not be empty"
  "an empty item id" items.json "$value/0/_id" "\"\""
  "items.json: row 0: [_id] an id must not be empty"
  "two upgrades with one id" upgrades.json "$value/1/_id" "\"buckets_time\""
  "upgrades.json: row 1 (_id 'buckets_time'): [_id] the id is already the id of row 0"
  "a station of a group that does not exist" stations.json "$value/0/_groupId" "\"Counter9\""
  "stations.json: row 0 (_id 'counter_1'): [_groupId] 'Counter9' is no row of station_groups.json"
  "a goal of a mission that does not exist" quests.json "$value/0/MissionId" "\"9999\""
  "quests.json: row 0 (id '1001_CustomersLimit'): [MissionId] '9999' is no row of missions.json"
  "a mission's item category that does not exist" missions.json "$value/0/ItemsCategoryCount/1/Category" "\"Cakes\""
  "missions.json: row 0 (Id '1001'): [ItemsCategoryCount[1].Category] 'Cakes' is no row of item_categories.json"
  "a mission's item category left empty" missions.json "$value/0/ItemsCategoryCount/0/Category" "\"\""
  "missions.json: row 0 (Id '1001'): [ItemsCategoryCount[0].Category] must name a row of item_categories.json, not be empty"
  "a recommended upgrade that does not exist" logic_config.json "$value/0/RecommendedUpgrades/0/UpgradeId" "\"nope\""
  "logic_config.json: row 0: [RecommendedUpgrades[0].UpgradeId] 'nope' is no row of upgrades.json"
  "a gem pack of a store product that does not exist" bank_items.json "$value/0/_price/v/_productId" "\"petalrush.gems.huge\""
  "bank_items.json: row 0 (_id 'Bank01'): [_price.v._productId] 'petalrush.gems.huge' is no product of the store"
  "a pack of 1e300 coins" bank_items.json "$value/3/_reward/v/Rewards/0/v/Amount" "1e300"
  "bank_items.json: row 3 (_id 'Bank04'): [_reward.v.Rewards[0].v.Amount] an amount must be at most 9007199254740992"
  "a daily gift of 1e308 coins" daily_bonus_days.json "$value/0/Reward/v/Amount" "1e308"
  "daily_bonus_days.json: row 0 (Id '01'): [Reward.v.Amount] an amount must be at most 9007199254740992"
  "a start with more coins than a balance holds" player_model.json "$value/0/Soft" "9007199254740993"
  "player_model.json: row 0: [Soft] an amount must be at most 9007199254740992, the most a balance holds, not 9007199254740993"
  "lives as a plain resource" daily_bonus_days.json "$value/3/Reward/v/Id" "\"Lives\""
  "daily_bonus_days.json: row 3 (Id '04'): [Reward.v.Id] Reward.GameResourceReward of 'Lives' is refused"
  "text in a number field" missions.json "$value/0/TipAmount" "\"lots\""
  "missions.json: row 0 (Id '1001'): [TipAmount] must be a number, not 'lots'"
  "a number for an id" items.json "$value/0/_itemCategoryId" "5"
  "items.json: row 0 (_id 'rose_red'): [_itemCategoryId] must be the id of a row of item_categories.json, not 5"
  "a number in a text field" missions.json "$value/0/NameTerm" "7"
  "missions.json: row 0 (Id '1001'): [NameTerm] must be a text, not 7"
  "text in a yes-or-no field" missions.json "$value/0/InfinityRepeat" "\"yes\""
  "missions.json: row 0 (Id '1001'): [InfinityRepeat] must be true or false, not 'yes'"
  "a 20-digit maximum of lives" player_model.json "$value/0/LivesMax" "12345678901234567890"
  "player_model.json: row 0: [LivesMax] must be a whole number of at most 32 bits, not 12345678901234567890"
  "half a life" bank_items.json "$value/6/_reward/v/Rewards/2/v/_amount" "0.5"
  "bank_items.json: row 6 (_id 'Bank07'): [_reward.v.Rewards[2].v._amount] must be a whole number of at most 32 bits, not 0.5"
)

file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(COPY ${TABLES}/ DESTINATION ${WORK}/tables)
file(GLOB tables ${WORK}/tables/*.json)
set(failures "")
list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(first RANGE 0 ${last} 5)
  math(EXPR at "${first} + 4")
  foreach(i RANGE ${first} ${at})
    math(EXPR part "${i} - ${first}")
    list(GET cases ${i} item)
    set(part${part} "${item}")
  endforeach()
  set(name "${part0}")
  set(table "${part1}")
  string(REPLACE "/" ";" path "${part2}")
  set(value "${part3}")
  set(fault "${part4}")

  file(READ ${TABLES}/${table} original)
  string(JSON broken SET "${original}" ${path} "${value}")
  file(WRITE ${WORK}/tables/${table} "${broken}")
  file(WRITE ${WORK}/content/text/${table} "${broken}")

  file(REMOVE_RECURSE ${WORK}/checked ${WORK}/data)
  file(MAKE_DIRECTORY ${WORK}/checked)
  execute_process(COMMAND ${CHECKER} --rules ${RULES} --out ${WORK}/checked ${tables}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(FIND "${err}" "${fault}" found)
  if(NOT rc EQUAL 1 OR found EQUAL -1)
    string(APPEND failures "${name}: the build ended with ${rc} and did not print\n  ${fault}\n${err}\n")
  endif()

  execute_process(COMMAND ${GAME} --frames 600 --content-dir ${WORK}/content --data-dir ${WORK}/data
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(REGEX MATCH "petal-rush: [^\n]*" line "${err}")
  string(FIND "${line}" "${fault}" found)
  file(GLOB_RECURSE written ${WORK}/data/Data/*)
  if(NOT rc EQUAL 1 OR found EQUAL -1)
    string(APPEND failures "${name}: the game ended with ${rc} and did not print\n  ${fault}\n${err}\n")
  elseif(written)
    string(APPEND failures "${name}: the game wrote ${written}\n")
  endif()

  file(WRITE ${WORK}/tables/${table} "${original}")
  file(WRITE ${WORK}/content/text/${table} "${original}")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${WORK})
