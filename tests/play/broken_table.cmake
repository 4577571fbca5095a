# The game started on a content folder whose mission table holds text in a number field: it must print
# one line naming the table, the row's model and the field, and exit non-zero.
# Arguments: -DGAME=<petal-rush> -DCONTENT=<content folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(WRITE ${WORK}/content/text/missions.json
     [=[{"$type": "Locations.MissionModel", "$value": [{"Id": "Location01_M01", "LocationId": "Location01", "TipAmount": "lots"}]}]=])
execute_process(COMMAND ${GAME} --frames 600 --content-dir ${WORK}/content --data-dir ${WORK}/data
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
file(REMOVE_RECURSE ${WORK})
if(rc EQUAL 0)
  message(FATAL_ERROR "the game ended with 0 on a broken table:\n${err}")
endif()
string(REGEX MATCH "petal-rush: [^\n]*" line "${err}")
if(NOT line MATCHES "tables/missions" OR NOT line MATCHES "MissionModel\\.TipAmount")
  message(FATAL_ERROR "no line naming the table, the model and the field:\n${err}")
endif()
