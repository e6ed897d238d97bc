# make run   - install what is missing, build the program (Release) and start it
# make test  - install what is missing, build the sanitized test suite and run every test
# make bench - install what is missing, build the benchmarks (Release) and run them
.PHONY: run test bench clean
run:
	./scripts/run.sh
test:
	./scripts/test.sh
bench:
	./scripts/bench.sh
clean:
	rm -rf build
