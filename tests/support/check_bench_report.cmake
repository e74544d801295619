# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the bench report on a stand-in benchmark program of its own in WORK, one that prints
# what Google Benchmark prints: spans of 401.7 ms, 305 ms, 60 us and 1.02 ms against a goal of
# 1 ms, 401.7 ms against 100 ms, and a processor time of Google Benchmark's own in the exponent
# form its output takes for a small figure. Each row must show the figures as measured and
# judge them on their value: a figure whose zeros are dropped (401.7 as 41.7) passes a goal it
# misses.
#   cmake -DWORK=<scratch folder> -DREPORT=<benchmarks/support/report.cmake> -P check_bench_report.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/benchmarks")

# The numbers as Google Benchmark writes them (scientific, seventeen figures); the spans'
# processor times in seconds a round, as benchmarks/support/SpanTimer.h hands them on.
file(WRITE "${WORK}/output.json" [=[{
  "context": {"executable": "bench_stand_in"},
  "benchmarks": [
    {"name": "BM_Span/401/manual_time", "iterations": 3, "time_unit": "ms",
     "real_time": 4.0169999999999999e+02, "cpu_time": 1.8889999999997104e-03,
     "processor_time": 4.0170000000000000e-01, "label": "goal: under 1 ms"},
    {"name": "BM_Span/305/manual_time", "iterations": 3, "time_unit": "ms",
     "real_time": 3.0499999999999999e+02, "cpu_time": 2.0000000000000000e-03,
     "processor_time": 3.0499999999999999e-01, "label": "goal: under 1 ms"},
    {"name": "BM_Span/60us/manual_time", "iterations": 3, "time_unit": "ms",
     "real_time": 6.0000000000000005e-02, "cpu_time": 3.0000000000000001e-03,
     "processor_time": 6.0000000000000002e-05, "label": "goal: under 1 ms"},
    {"name": "BM_Span/1020us/manual_time", "iterations": 3, "time_unit": "us",
     "real_time": 1.0200000000000000e+03, "cpu_time": 4.0000000000000000e+00,
     "processor_time": 1.0200000000000001e-03, "label": "goal: under 1 ms"},
    {"name": "BM_SpanOverTenths/manual_time", "iterations": 3, "time_unit": "ms",
     "real_time": 4.0169999999999999e+02, "cpu_time": 1.8889999999997104e-03,
     "processor_time": 4.0170000000000000e-01, "label": "goal: under 100 ms"},
    {"name": "BM_Step", "iterations": 20000, "time_unit": "ms",
     "real_time": 6.5000000000000002e-05, "cpu_time": 6.0000000000000002e-05,
     "label": "goal: under 1 us"}
  ]
}
]=])
file(WRITE "${WORK}/benchmarks/bench_stand_in" "#!/bin/sh\ncat '${WORK}/output.json'\n")
file(CHMOD "${WORK}/benchmarks/bench_stand_in" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(COMMAND "${CMAKE_COMMAND}" -DBENCH_DIR=${WORK}/benchmarks -P "${REPORT}"
  OUTPUT_VARIABLE out ERROR_VARIABLE report RESULT_VARIABLE status)
string(APPEND report "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the report failed (${status}):\n${report}")
endif()

# Name, time, processor time, verdict and goal of each row; the load between them is the
# machine's.
set(rows
  "BM_Span/401|401.7 ms|401.7 ms|over|under 1 ms"
  "BM_Span/305|305 ms|305 ms|over|under 1 ms"
  "BM_Span/60us|0.06 ms|0.06 ms|ok|under 1 ms"
  "BM_Span/1020us|1020 us|1020 us|over|under 1 ms"
  "BM_SpanOverTenths|401.7 ms|401.7 ms|over|under 100 ms"
  "BM_Step|0.000065 ms|0.00006 ms|ok|under 1 us")
string(REPLACE ";" "\\;" report "${report}")
string(REPLACE "\n" ";" lines "${report}")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 time)
  list(GET fields 2 cpu)
  list(GET fields 3 judged)
  list(GET fields 4 goal)
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+) +([^ ]+ [a-z]+) +([^ ]+ [a-z]+) +[^ ]+ +([a-z]*) +(.*)$"
        AND CMAKE_MATCH_1 STREQUAL name)
      set(found "${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|${CMAKE_MATCH_4}|${CMAKE_MATCH_5}")
    endif()
  endforeach()
  if(NOT found STREQUAL "${time}|${cpu}|${judged}|${goal}")
    message(FATAL_ERROR "${name} should read '${time}|${cpu}|${judged}|${goal}', reads '${found}':\n${report}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
