# The driver's exit code and start-up error: cmake -DDINER=... -DDATA=... -DFIXTURES=... -P exit_codes.cmake
file(REMOVE_RECURSE ${DATA})
function(expect_run want_rc want_out)
  execute_process(COMMAND ${DINER} drive --data ${DATA} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL want_rc)
    message(FATAL_ERROR "diner drive ${ARGN}: exit ${rc}, expected ${want_rc}\n${out}")
  endif()
  string(FIND "${out}" "${want_out}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "diner drive ${ARGN}: output lacks ${want_out}\n${out}")
  endif()
endfunction()
# A failed command makes the exit code 1, and the commands after it still run.
expect_run(1 "{\"ok\":true,\"scene\":\"Driver Lab\"}" --scenes ${FIXTURES}/scenes --scene "Driver Lab"
           --script ${FIXTURES}/e2e/one_failure.txt)
# A start scene that does not exist is one error line.
expect_run(1 "{\"ok\":false,\"error\":\"drive: cannot start in \\\"Nowhere\\\": no scene named \\\"Nowhere\\\" in the scenes folder\"}"
           --scenes ${FIXTURES}/scenes --scene Nowhere)
# Unknown options are refused.
expect_run(1 "unknown option \\\"--colour\\\"" --colour red)
file(REMOVE_RECURSE ${DATA})
