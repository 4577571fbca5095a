# The game started on a content folder with one broken table, for each case below: it must print one
# line naming the table, the row and the field, and exit with 1, while the tables load.
# Arguments: -DGAME=<petal-rush> -DCONTENT=<content folder> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)

# A case: the table's file under text/, its whole new text, then the patterns the line must match.
set(cases
  "text in a number field"
  missions.json
  [=[{"$type": "Locations.MissionModel", "$value": [{"Id": "Location01_M01", "LocationId": "Location01", "TipAmount": "lots"}]}]=]
  "tables/missions" "MissionModel\\.TipAmount"
  --
  "no time to restore a life"
  player_model.json
  [=[{"$type": "Characters.PlayerModel", "$value": [{"Soft": 100, "Hard": 30, "LivesMax": 5, "LivesRestoreTimeSec": 0, "LivesMaxRestoreTimeSec": 9000, "ActionsQueueSize": 4}]}]=]
  "tables/player_model: row 0: \\[PlayerModel\\.LivesRestoreTimeSec\\]"
  --
  "a negative maximum of lives"
  player_model.json
  [=[{"$type": "Characters.PlayerModel", "$value": [{"Soft": 100, "Hard": 30, "LivesMax": -2, "LivesRestoreTimeSec": 1800, "LivesMaxRestoreTimeSec": 9000, "ActionsQueueSize": 4}]}]=]
  "tables/player_model: row 0: \\[PlayerModel\\.LivesMax\\] must not be negative"
  --
  "a mission's item category that does not exist"
  missions.json
  [=[{"$type": "Locations.MissionModel", "$value": [{"Id": "1001", "LocationId": "Location01", "ItemsCategoryCount": [{"Category": "Stems", "Count": 1}, {"Category": "Cakes", "Count": 1}]}]}]=]
  "tables/missions: row 0 \\('1001'\\): \\[MissionModel\\.ItemsCategoryCount\\[1\\]\\.Category\\]" "Cakes"
  --
  "two upgrades with one id"
  upgrades.json
  [=[{"$type": "Upgrades.UpgradeModel", "$value": [{"_id": "buckets_time", "_locationId": "Location01", "_groupId": "Buckets", "_levels": []}, {"_id": "buckets_time", "_locationId": "Location01", "_groupId": "Buckets", "_levels": []}]}]=]
  "tables/upgrades: row 1 \\('buckets_time'\\): \\[UpgradeModel\\._id\\]" "already the id of row 0"
  --)

file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/pristine)
set(state name)
foreach(item IN LISTS cases)
  if(state STREQUAL "name")
    set(name "${item}")
    set(patterns "")
    set(state file)
  elseif(state STREQUAL "file")
    set(table "${item}")
    set(state text)
  elseif(state STREQUAL "text")
    set(text "${item}")
    set(state patterns)
  elseif(NOT item STREQUAL "--")
    list(APPEND patterns "${item}")
  else()
    file(REMOVE_RECURSE ${WORK}/content ${WORK}/data)
    file(COPY ${WORK}/pristine/ DESTINATION ${WORK}/content)
    file(WRITE ${WORK}/content/text/${table} "${text}")
    execute_process(COMMAND ${GAME} --frames 600 --content-dir ${WORK}/content --data-dir ${WORK}/data
                    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
    if(NOT rc EQUAL 1)
      message(FATAL_ERROR "${name}: the game ended with ${rc}, not 1:\n${err}")
    endif()
    string(REGEX MATCH "petal-rush: [^\n]*" line "${err}")
    foreach(pattern IN LISTS patterns)
      if(NOT line MATCHES "${pattern}")
        message(FATAL_ERROR "${name}: the line does not name \"${pattern}\":\n${err}")
      endif()
    endforeach()
    set(state name)
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
