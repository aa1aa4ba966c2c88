#!/usr/bin/env bash
echo "The program is not built yet."
