/*
 * Starts GoogleTest with the log's echo off and returns its result.
 */
#include <gtest/gtest.h>

#include "base/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rf::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
