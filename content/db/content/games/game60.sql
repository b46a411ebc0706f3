INSERT INTO GameState (GameID, Lv) VALUES (60, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (60, '내려갈 수 없다면 1층이 되면 되죠!', '아래층마다 바퀴가 달렸어요. 땅이 기울면 어떻게 될까요?',
   '노란 굄목의 반대쪽으로 휴대폰을 기울여(→, ←, ←, →) 1층이 되면 창문을 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (60, 'Caught', '경비원이 기다리고 있었어요!'),
  (60, 'ImDead', '아찔! 뛰어내리기엔 너무 높아요.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (60, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (60, 'Imp', 'Smug', 1, '캠핑카를 쌓아 만든 내 호텔이다!' || char(10) || '경비원 몰래 나갈 수 있을까?'),
  (60, 'Oona', 'Think', 0, '1층이면 창문으로 나갈 텐데.' || char(10) || '어, 건물이 기우뚱거리네?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (60, 'Imp', 'Dizzy', 1, '내 호텔! 거기 서, 2층! 3층!'),
  (60, 'Oona', 'Wave', 0, '잘 묵고 갑니다!');
