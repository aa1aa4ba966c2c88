#!/usr/bin/env bash
echo "e2e: no cases yet"
