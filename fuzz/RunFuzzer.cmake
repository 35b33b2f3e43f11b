# One run of a fuzzer on a copy of its seed corpus in the build folder (the repository's corpus is
# only read). Fails when the fuzzer finds anything; the input is kept under WORK/artifacts.
#   cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DSECONDS=... [-DDICT=...] [-DMAX_LEN=...] -P RunFuzzer.cmake
foreach(var FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
if(EXISTS "${SEEDS}")
  file(COPY "${SEEDS}/" DESTINATION "${WORK}/corpus")
endif()

set(args -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix=${WORK}/artifacts/)
if(DICT AND EXISTS "${DICT}")
  list(APPEND args -dict=${DICT})
endif()
if(MAX_LEN)
  list(APPEND args -max_len=${MAX_LEN})
endif()

execute_process(COMMAND "${FUZZER}" ${args} "${WORK}/corpus" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(GLOB found "${WORK}/artifacts/*")
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${rc}); inputs: ${found}")
endif()
